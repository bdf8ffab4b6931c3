<h2>League Statistics: Player Stats Streaks</h2>
<p>The player stats streaks tab of the League Statistics page: it shows the player stats streaks of the league statistics.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
