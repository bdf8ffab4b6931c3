<h2>Player Page: Career Fielding Stats</h2>
<p>The "Career Fielding Stats" tab lists the player's fielding lines of every season by position, with his career totals.</p>
<p>"League Scope" chooses the level the lines come from.</p>
<p>The tabs choose what the player page shows; the player's action menu offers the moves you may make with him.</p>
<h3>See also</h3>
<ul><li><a href="help_player_page.profile.html">Player profile</a></li><li><a href="help_index.html">Help Index</a></li></ul>
