<h2>League Statistics: Player Stats Batting Projected</h2>
<p>The player stats batting projected tab of the League Statistics page: it shows the player stats batting projected of the league statistics.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
