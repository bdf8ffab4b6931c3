<h2>Game Setup: Options Online</h2>
<p>The options online tab of the Game Setup page: it shows the options online of the game setup.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
