<h2>Game Setup: League Names</h2>
<p>The league names tab of the Game Setup page: it shows the league names of the game setup.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
