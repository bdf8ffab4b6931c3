<h2>Help</h2>
<p>The help page of the program with links to this help, the contents and the forums.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
