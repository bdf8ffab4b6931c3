<h2>Team Page: Front Office Charts</h2>
<p>The club's money is shown on the "Front Office" tabs: "Finances" gives the "Current Financial Overview", the "Last Season Overview" and the "Budget Information" line by line, and "Advanced Info" compares the club with its league and draws the "Attendance Chart" of this season's home games.</p>
<p>The "Team Focus" ("Win Now!", "Neutral", "Rebuilding") and the "Ticket Price" are set on the "Finances" tab; in a league without financials both tabs say "No financials in this league!".</p>
<p>The tabs along the top of the page choose what the team page shows; the "Action" menu offers the tasks the AI can do for the team, and the arrows beside the team name move to the other teams of the league.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.home.html">Team home page</a></li><li><a href="help_index.html">Help Index</a></li></ul>
