<h2>No leagues included</h2>
<p>The box says "No leagues have been included!" A new game needs at least one league.</p>
<p>OK closes the box. Add a league with "Add Standard Leagues", "Add Fictional League", "Add Historical Major League" or the wizard, then create the game.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
