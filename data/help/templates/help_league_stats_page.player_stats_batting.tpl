<h2>League Statistics: Player Stats Batting</h2>
<p>The "Batting Leaders" tab shows eighteen leader boards of the league's batters, one per statistic (batting average, home runs, runs batted in, on-base percentage, stolen bases and more), each with the leading players and their values.</p>
<p>In a league with two sub-leagues, "League Scope: " chooses "Combined" or one sub-league. "Players: " chooses "Qualified Players", "All Players" or "Qualified Rookies", and "Position: " narrows the boards to one fielding position ("Combined" for all). A click on a name opens the player's page.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
