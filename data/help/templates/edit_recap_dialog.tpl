<h2>Edit Recap</h2>
<p>Changes the recap text of a game.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
