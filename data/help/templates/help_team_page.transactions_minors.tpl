<h2>Team Page: Transactions: Minor Leagues</h2>
<p>The "Minor Leagues" tab shows the active roster of every minor league affiliate of the organisation as a small list, so the whole farm system is seen at once.</p>
<p>Drag a player from one affiliate to another, or to the active roster, to promote or demote him; a name dropped on the legend strip releases him. "Minor League System Report" writes the organisation's farm report as a page.</p>
<p>The tabs along the top of the page choose what the team page shows; the "Action" menu offers the tasks the AI can do for the team, and the arrows beside the team name move to the other teams of the league.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.home.html">Team home page</a></li><li><a href="help_index.html">Help Index</a></li></ul>
