<h2>Ballpark: Ballpark Locations</h2>
<p>Where the ballpark lies.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
