<h2>A position player to pitch</h2>
<p>The box says "You have selected a position player to pitch." It is allowed, but he will pitch poorly and tire fast.</p>
<p>OK closes the box; the change stands. Choose a pitcher instead if it was a mistake.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
