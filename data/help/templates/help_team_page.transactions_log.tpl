<h2>Team Page: Transactions: Transactions Log</h2>
<p>The "Transactions Log" tab shows every transaction of the club as a page: signings, trades, releases, waiver moves, call-ups and injuries, grouped under their dates with the newest first.</p>
<p>The page shows one month at a time, with a menu of the months at its top; names in it are links to the players' pages.</p>
<p>The tabs along the top of the page choose what the team page shows; the "Action" menu offers the tasks the AI can do for the team, and the arrows beside the team name move to the other teams of the league.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.home.html">Team home page</a></li><li><a href="help_index.html">Help Index</a></li></ul>
