<h2>Credits: Special</h2>
<p>Special thanks.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
