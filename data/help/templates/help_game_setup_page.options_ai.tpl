<h2>Game Setup: Options Ai</h2>
<p>The options ai tab of the Game Setup page: it shows the options ai of the game setup.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
