<h2>Team Page: Lineups: Overview</h2>
<p>The four lineups of the club side by side: versus right-handed and left-handed starting pitchers, each without and with the designated hitter. Every spot shows its batter with the side he bats from and a list with his position.</p>
<p>Drag a player from the roster list below onto a spot to put him in that lineup, or choose another position in the list beside him. The "Action" menu asks the manager or the bench coach for one lineup or all of them ("Ask Manager for all Lineups"), clears them ("Clear all Lineups"), and "Generate Depth Charts based on these Lineups" makes the four depth charts from the lineups shown.</p>
<p>The tabs along the top of the page choose what the team page shows; the "Action" menu offers the tasks the AI can do for the team, and the arrows beside the team name move to the other teams of the league.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.home.html">Team home page</a></li><li><a href="help_index.html">Help Index</a></li></ul>
