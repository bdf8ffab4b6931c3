<h2>Delete a logo</h2>
<p>The program asks before it deletes the logo picture of a team.</p>
<p>"Yes" deletes the picture, "No" keeps it.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
