<h2>Team already scouted</h2>
<p>The box says the team "is already being scouted by" the scout named. His report is on its way.</p>
<p>OK closes the box; no second request is made.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
