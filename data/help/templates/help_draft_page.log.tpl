<h2>Draft: Log</h2>
<p>Every pick made so far.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
