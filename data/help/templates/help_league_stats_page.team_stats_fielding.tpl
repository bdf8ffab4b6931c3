<h2>League Statistics: Team Stats Fielding</h2>
<p>The "Team Fielding Statistics" tab gives one line of fielding totals per club of one sub-league, division by division, and the sub-league's "TOTAL": chances, errors, double plays and the fielding percentage.</p>
<p>"Select Sub-League" chooses the sub-league shown; a click on a club's name opens its team page.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
