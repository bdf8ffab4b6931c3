<h2>Cannot fire coaches</h2>
<p>The box says "You cannot fire coaches as a minor league GM!" Only the general manager of the major league club hires and fires the organisation's staff.</p>
<p>OK closes the box; nothing changed.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
