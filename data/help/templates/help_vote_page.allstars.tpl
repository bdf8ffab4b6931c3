<h2>Votes: Allstars</h2>
<p>The All-Star votes.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
