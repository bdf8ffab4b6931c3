<h2>Coach: History</h2>
<p>The "Managerial History" tab: the staff member's career as manager, season by season, one row per season and club with the team, its record and its place, whether it made or won the playoffs, its runs scored and allowed and its batting average and earned run average.</p>
<p>The "TOTAL" row adds up his whole career; a staff member who never managed a club has no rows. A click on a club's name opens its team page.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
