<h2>Game Setup: League Strategy</h2>
<p>The league strategy tab of the Game Setup page: it shows the league strategy of the game setup.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
