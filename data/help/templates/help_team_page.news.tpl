<h2>Team Page: News</h2>
<p>The club's news, newest first: its games, transactions, injuries and milestones. "Filter: " narrows the list to one kind of story; a click on a subject shows that story in full below the list, which keeps its place.</p>
<p>The tabs along the top of the page choose what the team page shows; the "Action" menu offers the tasks the AI can do for the team, and the arrows beside the team name move to the other teams of the league.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.home.html">Team home page</a></li><li><a href="help_index.html">Help Index</a></li></ul>
