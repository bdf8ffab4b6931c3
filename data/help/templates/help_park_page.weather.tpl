<h2>Ballpark: Weather</h2>
<p>The ballpark's weather through the season.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
