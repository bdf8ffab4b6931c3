<h2>Cannot release players</h2>
<p>The box says "You cannot release players as a minor league GM!" Only the general manager of the major league club releases the organisation's players.</p>
<p>OK closes the box; the player stays.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
