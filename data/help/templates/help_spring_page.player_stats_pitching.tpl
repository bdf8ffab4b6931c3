<h2>Spring Training: Player Stats Pitching</h2>
<p>The pitching statistics of spring training.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
