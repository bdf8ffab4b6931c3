<h2>Import complete</h2>
<p>The import of the league is complete: its teams, players and statistics are now part of the game.</p>
<p>OK closes the box. Look at the league's pages to check what was imported.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
