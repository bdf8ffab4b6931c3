<h2>League Statistics: Team Stats Batting</h2>
<p>The "Team Batting Statistics" tab gives one line of batting totals per club of one sub-league, division by division in standings order, and the sub-league's "TOTAL" below: runs, hits, doubles, home runs, walks, strikeouts, stolen bases, the batting average and more, so the clubs' offences can be compared.</p>
<p>"Select Sub-League" chooses the sub-league shown; a click on a club's name opens its team page.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
