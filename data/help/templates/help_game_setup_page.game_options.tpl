<h2>Game Setup: Game Options</h2>
<p>The game options tab of the Game Setup page: it shows the game options of the game setup.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
