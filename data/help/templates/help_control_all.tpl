<h2>Control every team</h2>
<p>The game setup page warns: "This will put you in the GM spot of every team and fires every other human manager controlling a team in this league!"</p>
<p>"Yes" makes you the general manager of every club of the league, for example to set up all rosters by hand; "No" leaves the clubs as they are. The same page gives the clubs back to the computer.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
