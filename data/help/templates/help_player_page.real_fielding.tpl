<h2>Player Page: Real Fielding</h2>
<p>The player's fielding statistics of the real seasons imported with a historical league.</p>
<p>The tabs choose what the player page shows; the player's action menu offers the moves you may make with him.</p>
<h3>See also</h3>
<ul><li><a href="help_player_page.profile.html">Player profile</a></li><li><a href="help_index.html">Help Index</a></li></ul>
