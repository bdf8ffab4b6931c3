<h2>Game Setup: League Rules</h2>
<p>The rules of the league: the "Designated Hitter Rule", the "Active Roster Size" and the "Expanded Roster Size" of September, the "Disabled List Length", the "DFA Period Length", "Enable Option Years" and the limits of foreign players ("Foreign Hitter Limit", "Foreign Pitcher Limit"); "Enable Trading" and "Allow draft pick trading"; free agency ("Allow Free Agents from other Leagues", "Allow Free Agents to leave League", "Enable Compensation"); the "Amateur Draft Rules" ("Enable Amateur Draft", its date, the number of rounds and the date the pool is revealed); and the "Financial Rules" ("Enable Financials", the typical salaries by player quality, the average ticket price, attendance, media contract, coach salary and scouting budget, and the luxury tax).</p>
<p>Every change is stored in the league at once.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
