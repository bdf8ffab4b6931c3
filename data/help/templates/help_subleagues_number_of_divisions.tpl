<h2>Divisions of the sub-leagues</h2>
<p>The box says "Both subleagues have to have the same number of divisions!" and names the league.</p>
<p>OK closes the box; the game is not created yet. Give both sub-leagues the same number of divisions on the Structure tab.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
