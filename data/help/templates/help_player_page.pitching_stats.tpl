<h2>Player Page: Pitching Stats</h2>
<p>The "Pitching Stats" tab ("Career Pitching Stats") lists the player's pitching lines season by season, club by club, and his career totals.</p>
<p>"View" chooses the columns ("Basic Pitching Stats", "Opponents Batting Stats", "Expanded Pitching Stats", "Expanded Pitching Stats 2"), "League Scope" the level and "Splits" the part of the season or the batters' hand.</p>
<p>The tabs choose what the player page shows; the player's action menu offers the moves you may make with him.</p>
<h3>See also</h3>
<ul><li><a href="help_player_page.profile.html">Player profile</a></li><li><a href="help_index.html">Help Index</a></li></ul>
