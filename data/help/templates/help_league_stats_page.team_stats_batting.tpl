<h2>League Statistics: Team Stats Batting</h2>
<p>The team stats batting tab of the League Statistics page: it shows the team stats batting of the league statistics.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
