<h2>Coach: History</h2>
<p>The coach's career.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
