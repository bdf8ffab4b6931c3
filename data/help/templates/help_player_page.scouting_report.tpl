<h2>Player Page: Scouting Report</h2>
<p>What the team's scouts write about the player's strengths and weaknesses.</p>
<p>The tabs choose what the player page shows; the player's action menu offers the moves you may make with him.</p>
<h3>See also</h3>
<ul><li><a href="help_player_page.profile.html">Player profile</a></li><li><a href="help_index.html">Help Index</a></li></ul>
