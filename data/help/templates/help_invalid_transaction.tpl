<h2>Invalid transaction</h2>
<p>The box says "Invalid transaction!" The move you tried is not allowed for this player or club.</p>
<p>OK closes the box; nothing changed.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
