<h2>Start date too early</h2>
<p>The box says "A league cannot have a start date before January the 7th!" and names the league.</p>
<p>OK closes the box; the game is not created yet. Choose a later start date for that league.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
