<h2>Game Setup: League Functions</h2>
<p>The league functions tab of the Game Setup page: it shows the league functions of the game setup.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
