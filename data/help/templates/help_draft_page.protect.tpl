<h2>Draft: Protect</h2>
<p>The players your team protects from the draft.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
