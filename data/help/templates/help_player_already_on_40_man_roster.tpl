<h2>Already on the 40-man roster</h2>
<p>The box says "This player is already on the 40-man roster!"</p>
<p>OK closes the box; nothing changed.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
