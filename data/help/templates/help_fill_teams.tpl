<h2>Fill the teams</h2>
<p>The game setup page asks before it fills up every team of the league with fictional players, so that every roster reaches its size.</p>
<p>"Yes" creates the players and puts them on the rosters, "No" leaves the rosters as they are.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
