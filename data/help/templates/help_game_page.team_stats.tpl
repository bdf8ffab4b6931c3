<h2>The Live Game: Team Stats</h2>
<p>The "Team Stats" tab comes before the first pitch. Beside the game options it compares the two clubs: their records and places and their team statistics of the season, each with the club's rank in the league, the better club of each line in bold.</p>
<p>The options on its left are those of the "Options &amp; Preview" tab; "Start Game" begins the game from either tab.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
