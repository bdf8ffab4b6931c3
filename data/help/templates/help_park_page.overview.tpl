<h2>Ballpark: Overview</h2>
<p>The ballpark's overview and dimensions.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
