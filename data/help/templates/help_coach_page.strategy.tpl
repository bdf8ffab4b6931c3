<h2>Coach: Strategy</h2>
<p>The coach's strategy tendencies.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
