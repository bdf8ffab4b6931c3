<h2>Ballpark: Pitcure</h2>
<p>The ballpark's picture.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
