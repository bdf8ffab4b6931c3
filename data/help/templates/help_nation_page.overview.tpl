<h2>Nation: Overview</h2>
<p>The nation's overview.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
