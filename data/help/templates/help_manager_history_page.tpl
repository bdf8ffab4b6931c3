<h2>Manager History</h2>
<p>The teams you managed and how they did.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
