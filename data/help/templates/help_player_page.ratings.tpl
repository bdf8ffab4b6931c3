<h2>Player Page: Ratings</h2>
<p>The player's ratings as batter, pitcher and fielder, current and potential, on the rating scale chosen in the options.</p>
<p>The tabs choose what the player page shows; the player's action menu offers the moves you may make with him.</p>
<h3>See also</h3>
<ul><li><a href="help_player_page.profile.html">Player profile</a></li><li><a href="help_index.html">Help Index</a></li></ul>
