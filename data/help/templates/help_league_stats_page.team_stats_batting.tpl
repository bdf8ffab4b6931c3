<h2>League Statistics: Team Stats Batting</h2>
<p>The batting totals of every team of the league, so the teams' offences can be compared; a click on a heading sorts the teams by that statistic.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
