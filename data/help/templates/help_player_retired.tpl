<h2>Player retired</h2>
<p>The box says "The player is now retired. You can find him in the list of retired players, under the league history section."</p>
<p>OK closes the box.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
