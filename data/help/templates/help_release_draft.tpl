<h2>Release all and draft</h2>
<p>The game setup page warns: "This will reset all rosters, turn all players to free agents and schedule the inaugural draft!"</p>
<p>"Yes" releases every player and puts an inaugural draft on the calendar, in which the clubs pick their rosters anew; "No" keeps the rosters.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
