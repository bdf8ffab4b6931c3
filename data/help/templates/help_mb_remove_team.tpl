<h2>Remove a team</h2>
<p>The program asks before it removes a team from a division of the league's structure.</p>
<p>"Yes" removes the team, "No" keeps it.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
