<h2>Spring Training: Player Stats Batting</h2>
<p>The "Spring Batting Leaders" tab shows eighteen leader boards of the league's batters over the spring training games only.</p>
<p>"Players:" chooses "Qualified Players", "Qualified Rookies" or "All Players", and the position menu narrows the boards to one position, as on the league statistics page; a click on a name opens the player's page.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
