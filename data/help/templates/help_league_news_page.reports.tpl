<h2>League News: Reports</h2>
<p>The league's report pages.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
