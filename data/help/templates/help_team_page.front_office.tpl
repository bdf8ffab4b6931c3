<h2>Team Page: Front Office: Finances</h2>
<p>The club's money. The "Current Financial Overview" lists the season's revenue (gate, media, merchandising, playoff revenue, revenue sharing, cash from the owner and from trades) and its expenses (player, staff and scouting expenses), the "Season Profit/Loss" and the balances: starting, current and projected final. "Last Season Overview" gives the same for the season before.</p>
<p>"Budget Information" shows the current budget, the player and staff payroll, the contracts offered and the room left in the budget ("Proj. Budget Room"). "General Information" names the market size, the fan loyalty, the ticket price and the "Team Focus" (such as "Rebuilding"). The commissioner may change the figures with "Edit Financials".</p>
<p>The tabs along the top of the page choose what the team page shows; the "Action" menu offers the tasks the AI can do for the team, and the arrows beside the team name move to the other teams of the league.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.home.html">Team home page</a></li><li><a href="help_index.html">Help Index</a></li></ul>
