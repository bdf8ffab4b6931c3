<h2>League Standings</h2>
<p>The standings of the league by sub-league and division, with games behind and the records at home and away.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
