<h2>Team Page: Front Office: Advanced Info</h2>
<p>The "Advanced Info" tab of the front office sets the club's money against its league: the "General Information" with the "Player Payroll" and its rank, the "League Average Payroll" and the "Average Player Salary"; the "Payroll by Roster" (active roster, reserve, minor leagues, disabled list); the "Team Cost Efficiency" ("Cost per Win", "Cost per Loss", "Cost per Run", "Cost per RA", "Cost per VORP", measured by player expenses per statistic); the "Highest Paid Players", the "Most &amp; Least Cost Effective Players" and the "Most Popular Players".</p>
<p>The "Attendance Info" gives the "Total Attendance" and the "Attendance per Game" with the "Attendance History" of past seasons and the "Attendance Chart" of this season. The commissioner changes the figures with "Edit Financials".</p>
<p>The tabs along the top of the page choose what the team page shows; the "Action" menu offers the tasks the AI can do for the team, and the arrows beside the team name move to the other teams of the league.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.home.html">Team home page</a></li><li><a href="help_index.html">Help Index</a></li></ul>
