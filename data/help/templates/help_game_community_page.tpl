<h2>Community</h2>
<p>Links to the program's home page, forums and help.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
