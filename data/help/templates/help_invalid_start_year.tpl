<h2>Invalid start year</h2>
<p>The box says "No start years before 1800 or after 3000 are allowed!"</p>
<p>OK closes the box; the game is not created yet. Type a start year between 1800 and 3000.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
