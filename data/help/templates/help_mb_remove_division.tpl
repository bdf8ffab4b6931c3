<h2>Remove a division</h2>
<p>The program asks before it removes a division from the league's structure. The teams of the division go with it.</p>
<p>"Yes" removes the division, "No" keeps the structure as it is.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
