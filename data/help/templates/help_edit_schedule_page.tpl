<h2>Edit Schedule</h2>
<p>The commissioner's schedule editor: games can be moved, added and removed.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
