<h2>No human managers</h2>
<p>The box says "No human managers have been added!" A new game needs at least one human manager, you.</p>
<p>OK closes the box. Add yourself with "Add Human Manager to Game" and choose your club (or none), then create the game.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
