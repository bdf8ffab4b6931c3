<h2>Spring Training: Standings</h2>
<p>The spring training standings.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
