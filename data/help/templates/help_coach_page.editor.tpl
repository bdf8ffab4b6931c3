<h2>Coach: Editor</h2>
<p>The coach editor for the commissioner.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
