<h2>Exhibition games</h2>
<p>The "Play Exhibition Game" dialog plays a game between any two clubs of the world. Choose the league and the club of the visitors, then the league and the club of the home team, and press Play: the game is added to today's schedule at 7 pm and opens on the live game screen, where you set the lineups and options before the first pitch. An exhibition counts in no standings and in no regular-season statistics.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
