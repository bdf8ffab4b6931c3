<h2>Team Page: Team Home Page</h2>
<p>The team's home page is its report page, written afresh when the tab is opened and shown in the page's own browser: the standings of its division, its recent results and coming games, its leaders and its latest news, with links to its roster, schedule, statistics and history.</p>
<p>Links in the page open the pages they name; the browser's Back and Forward return to pages seen before. The tabs above lead to everything the club is run with: roster, transactions, pitching, lineups, strategy, front office and staff.</p>
<p>The tabs along the top of the page choose what the team page shows; the "Action" menu offers the tasks the AI can do for the team, and the arrows beside the team name move to the other teams of the league.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.home.html">Team home page</a></li><li><a href="help_index.html">Help Index</a></li></ul>
