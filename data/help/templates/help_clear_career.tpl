<h2>Erase a career</h2>
<p>The program asks before it erases the career statistics of one player. This cannot be undone.</p>
<p>"Yes" erases them, "No" keeps them.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
