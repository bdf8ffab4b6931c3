<h2>Reset all pictures</h2>
<p>The program asks before it resets the pictures of all players and staff members.</p>
<p>"Yes" resets them, "No" keeps them.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
