<h2>Depth charts not complete</h2>
<p>The box says "Could not fill the lineup properly because the depth charts are not complete!" The bench coach builds lineups from the depth charts, and a chart lacks a starter for a position.</p>
<p>OK closes the box. Fill the missing starters on the depth charts (the lineup tabs show each situation's chart), or ask the manager, who does not need them.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
