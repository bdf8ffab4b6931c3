<h2>League Statistics: Team Stats Pitching</h2>
<p>The team stats pitching tab of the League Statistics page: it shows the team stats pitching of the league statistics.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
