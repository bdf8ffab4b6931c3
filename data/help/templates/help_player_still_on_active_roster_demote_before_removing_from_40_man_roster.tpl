<h2>Still on the active roster</h2>
<p>The box says "This player is still on the active roster, please demote him first before removing him from the 40-man roster!"</p>
<p>OK closes the box. Send him down first, then remove him from the 40-man roster.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
