<h2>Enter a Text</h2>
<p>Type the text and press Ok; Cancel leaves everything as it was.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
