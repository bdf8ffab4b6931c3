<h2>Ratings recalculation</h2>
<p>The program tells you that the player ratings will be recalculated from the statistics of one year only, which makes them less steady.</p>
<p>OK closes the box. Choose more years in the options if you want ratings based on a longer record.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
