<h2>League Statistics: Team Stats Pitching</h2>
<p>The "Team Pitching Statistics" tab gives one line of pitching totals per club of one sub-league, division by division, and the sub-league's "TOTAL": runs and earned runs allowed, the earned run average, strikeouts, walks, saves and more.</p>
<p>"Split: " chooses the "Pitching Total", the "Starting Pitching" or the "Bullpen", and "Select Sub-League" the sub-league shown.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
