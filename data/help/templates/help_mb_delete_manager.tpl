<h2>Delete a manager</h2>
<p>The managers dialog asks "Do you really want to delete that manager?" before it removes the chosen human manager from the game.</p>
<p>"Yes" removes him; his club is then run by the computer. "No" keeps him.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
