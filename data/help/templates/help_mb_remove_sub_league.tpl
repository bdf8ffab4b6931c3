<h2>Remove a sub-league</h2>
<p>The program asks before it removes a sub-league from the league's structure, with its divisions and their teams.</p>
<p>"Yes" removes the sub-league, "No" keeps the structure as it is.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
