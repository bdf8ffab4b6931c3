<h2>League Statistics: Team Stats Pitching</h2>
<p>The pitching totals of every team of the league: runs allowed, earned run average, strikeouts and walks of the staffs.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
