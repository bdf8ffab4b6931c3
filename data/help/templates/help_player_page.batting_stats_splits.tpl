<h2>Player Page: Batting Splits</h2>
<p>The "... Batting Splits" tab shows the player's batting lines of the season split further: "Batting vs. Team" chooses one opposing club, and "Double Splits" a second split on top of the first.</p>
<p>"View" chooses the columns ("Basic Batting Stats" or "Expanded Batting Stats"), "League Scope" the level ("All Levels Combined", "ML Level", "Triple-A Level" and down to the college, high school, international and winter league levels), and "Splits" the part of the season ("Regular Season", "Postseason") or the pitchers' hand ("Versus Left", "Versus Right").</p>
<p>The tabs choose what the player page shows; the player's action menu offers the moves you may make with him.</p>
<h3>See also</h3>
<ul><li><a href="help_player_page.profile.html">Player profile</a></li><li><a href="help_index.html">Help Index</a></li></ul>
