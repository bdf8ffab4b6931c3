<h2>No bench coach</h2>
<p>The box says "You have no bench coach!" The club has no bench coach to ask.</p>
<p>OK closes the box. Hire a bench coach from the available personnel, or ask the manager instead.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
