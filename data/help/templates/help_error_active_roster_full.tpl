<h2>Active roster full</h2>
<p>The box says "An error occurred, the active roster is full." No more players may be added to it.</p>
<p>OK closes the box. Send a player down or release one, then try again.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
