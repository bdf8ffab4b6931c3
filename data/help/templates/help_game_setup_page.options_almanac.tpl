<h2>Game Setup: Options Almanac</h2>
<p>The options almanac tab of the Game Setup page: it shows the options almanac of the game setup.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
