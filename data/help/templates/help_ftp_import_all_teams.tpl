<h2>Import all teams</h2>
<p>The program asks before it imports the team files of every manager of an online league. Each file may change only what its manager owns.</p>
<p>"Yes" imports them, "No" leaves the league as it is.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
