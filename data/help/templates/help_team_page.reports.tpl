<h2>Team Page: Reports</h2>
<p>The "Reports" tab shows one report of the club in the page's own browser, written afresh when it is chosen. "Select Report" chooses it: the "Roster", "Player Ratings", "Player Potential Ratings", the player batting, pitching and fielding statistics, the "Leaders", "Player Salaries", "Top Prospects", the "Player Development Report", the "Minor League System", the "Positional Strength Overview", the "Schedule", the "Personnel", the "Financial Report", the "Injury Log", the "News Log" and the transactions ("All Transactions", "Major Transactions").</p>
<p>"Select Scout" chooses whose view the rating reports show: the scouting association or your head scout. Links in a report open the pages they name.</p>
<p>The tabs along the top of the page choose what the team page shows; the "Action" menu offers the tasks the AI can do for the team, and the arrows beside the team name move to the other teams of the league.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.home.html">Team home page</a></li><li><a href="help_index.html">Help Index</a></li></ul>
