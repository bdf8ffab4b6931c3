<h2>Team Page: Team Personnel</h2>
<p>The club's staff: the "General Manager", the "Manager", the "Bench Coach", the "Pitching Coach", the "Hitting Coach", the "Scouting Director" and the "Team Trainer", each with his age, experience, salary and the year his contract runs "Through", and the ratings his job needs: teaching and handling players for the coaches, scouting for the scouting director, healing and fatigue recovery for the trainer. An empty job reads as "No Manager", "No Trainer" and so on.</p>
<p>A click on a name opens the staff member's page; new staff are hired from the league's available personnel.</p>
<p>The tabs along the top of the page choose what the team page shows; the "Action" menu offers the tasks the AI can do for the team, and the arrows beside the team name move to the other teams of the league.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.home.html">Team home page</a></li><li><a href="help_index.html">Help Index</a></li></ul>
