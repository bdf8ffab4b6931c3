<h2>The Live Game: Game Log</h2>
<p>The game log tab of the The Live Game page: it shows the game log of the the live game.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
