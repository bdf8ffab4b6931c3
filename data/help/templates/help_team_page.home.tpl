<h2>Team Page: Team Home Page</h2>
<p>The team's home page: the standings of its division, its recent and coming games, the leaders of the team and its latest news.</p>
<p>The tabs along the top of the page choose what the team page shows; the "Action" menu offers the tasks the AI can do for the team, and the arrows beside the team name move to the other teams of the league.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.home.html">Team home page</a></li><li><a href="help_index.html">Help Index</a></li></ul>
