<h2>Pitcher comment</h2>
<p>The pitching coach comments on the pitcher: how tired he is and whether he should stay in the game.</p>
<p>OK closes the box; the decision stays yours.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
