<h2>The Live Game: Game Log</h2>
<p>The "Game Log" tab holds the game's play-by-play from the first pitch, inning by inning.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
