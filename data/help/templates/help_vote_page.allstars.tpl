<h2>Votes: Allstars</h2>
<p>The "All-Star Voting" tab sets the rosters of the league's two All-Star teams: drag players from the list onto a team ("Drag &amp; drop players here!"), or let "Ask Computer" fill them; "Remove" takes a player off.</p>
<p>The voting opens 30 days before the All-Star game. "FINISH" announces the selections when every team and position is filled (else "Not every team is filled properly!" or "Not every position is filled properly!").</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
