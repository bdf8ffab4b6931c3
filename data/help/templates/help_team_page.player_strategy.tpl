<h2>Team Page: Strategy: Player Strategy</h2>
<p>Strategy settings for single players, such as their freedom to steal or their pitch counts.</p>
<p>The tabs along the top of the page choose what the team page shows; the "Action" menu offers the tasks the AI can do for the team, and the arrows beside the team name move to the other teams of the league.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.home.html">Team home page</a></li><li><a href="help_index.html">Help Index</a></li></ul>
