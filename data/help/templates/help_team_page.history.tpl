<h2>Team Page: History &amp; News: Team History</h2>
<p>The "Team History" tab shows the club's history report in the page's own browser: season by season, with links to each season's page of the club and its history reports such as its draft history.</p>
<p>The report is written afresh when the tab is opened; links in it open the pages they name.</p>
<p>The tabs along the top of the page choose what the team page shows; the "Action" menu offers the tasks the AI can do for the team, and the arrows beside the team name move to the other teams of the league.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.home.html">Team home page</a></li><li><a href="help_index.html">Help Index</a></li></ul>
