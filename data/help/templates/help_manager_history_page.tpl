<h2>Managing History</h2>
<p>Your manager's career season by season: one row per season and club with the year, the team, its record and its place in the division, whether it "Made Playoffs" or "WON Playoffs", the runs it scored and allowed and its batting average and earned run average. The "TOTAL" row adds up the whole career.</p>
<p>The page opens from "Review your Managing History" on the manager's home. A click on a club's name opens its team page.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
