<h2>League Statistics: Team Stats Fielding</h2>
<p>The fielding totals of every team of the league: errors, double plays and fielding percentage.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
