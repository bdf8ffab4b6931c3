<h2>Credits</h2>
<p>The people who made the program.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
