<h2>No manager</h2>
<p>The box says "You have no manager!" The club has no manager to ask for a lineup, a pitching staff or a strategy.</p>
<p>OK closes the box. Hire a manager from the available personnel, or set the lineup yourself.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
