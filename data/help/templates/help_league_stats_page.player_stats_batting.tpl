<h2>League Statistics: Player Stats Batting</h2>
<p>The player stats batting tab of the League Statistics page: it shows the player stats batting of the league statistics.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
