<h2>Player Page: Batting Stats</h2>
<p>The "Batting Stats" tab ("Career Batting Stats") lists the player's batting lines season by season, club by club, and his career totals.</p>
<p>"View" chooses the columns ("Basic Batting Stats" or "Expanded Batting Stats"), "League Scope" the level ("All Levels Combined", "ML Level", "Triple-A Level" and down to the college, high school, international and winter league levels), and "Splits" the part of the season ("Regular Season", "Postseason") or the pitchers' hand ("Versus Left", "Versus Right").</p>
<p>The tabs choose what the player page shows; the player's action menu offers the moves you may make with him.</p>
<h3>See also</h3>
<ul><li><a href="help_player_page.profile.html">Player profile</a></li><li><a href="help_index.html">Help Index</a></li></ul>
