<h2>Game Setup: League Rules</h2>
<p>The league rules tab of the Game Setup page: it shows the league rules of the game setup.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
