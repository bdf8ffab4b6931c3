<h2>Team Page: Transactions: Disabled List</h2>
<p>The players of the team who are injured and those on the disabled list, with the kind and length of each injury. Players are put on the disabled list and activated from their action menu.</p>
<p>The tabs along the top of the page choose what the team page shows; the "Action" menu offers the tasks the AI can do for the team, and the arrows beside the team name move to the other teams of the league.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.home.html">Team home page</a></li><li><a href="help_index.html">Help Index</a></li></ul>
