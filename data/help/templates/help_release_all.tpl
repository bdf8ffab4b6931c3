<h2>Release all players</h2>
<p>The game setup page warns: "This will reset all rosters and turn all players to free agents!"</p>
<p>"Yes" releases every player of the league, "No" keeps the rosters. Afterwards the clubs sign free agents or hold a draft to fill their rosters.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
