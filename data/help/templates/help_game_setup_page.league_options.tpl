<h2>Game Setup: League Options</h2>
<p>The league options tab of the Game Setup page: it shows the league options of the game setup.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
