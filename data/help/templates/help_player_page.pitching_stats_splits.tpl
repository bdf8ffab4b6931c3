<h2>Player Page: Pitching Stats Splits</h2>
<p>The player's pitching statistics split by situation.</p>
<p>The tabs choose what the player page shows; the player's action menu offers the moves you may make with him.</p>
<h3>See also</h3>
<ul><li><a href="help_player_page.profile.html">Player profile</a></li><li><a href="help_index.html">Help Index</a></li></ul>
