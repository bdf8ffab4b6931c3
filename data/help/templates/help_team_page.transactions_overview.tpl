<h2>Team Page: Transactions: Overview</h2>
<p>The "Overview" tab of the transactions shows the organisation's rosters as small lists side by side: the active roster, the 40-man (secondary) roster, the disabled list, the reserve and each minor league affiliate. Each list chooses its group in the box at its top and switches between statistics and ratings at its bottom.</p>
<p>Drag a name from one list to another to move the player there (a call-up, a demotion, a move to the disabled list); a name dropped on the legend strip at the bottom releases him. The legend explains the marks: "*" on the 40-man roster, "+" out of minor league options, "#" Rule 5 draft eligible, "§" may refuse a minors assignment. A click on a name opens his page, a right click his action menu.</p>
<p>The tabs along the top of the page choose what the team page shows; the "Action" menu offers the tasks the AI can do for the team, and the arrows beside the team name move to the other teams of the league.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.home.html">Team home page</a></li><li><a href="help_index.html">Help Index</a></li></ul>
