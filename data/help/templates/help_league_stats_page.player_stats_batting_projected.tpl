<h2>League Statistics: Player Stats Batting Projected</h2>
<p>The "Projected Batting" tab shows the same leader boards as "Batting Leaders", but every player's counting statistics are projected to a full season from what he has done so far, so that a player who missed games can be compared with the regulars.</p>
<p>The projections cover the whole league (there is no sub-league choice); "Players: " and "Position: " narrow the boards as on the batting tab.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
