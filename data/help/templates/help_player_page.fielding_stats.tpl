<h2>Player Page: Fielding Stats</h2>
<p>The "Fielding Stats" tab lists the player's fielding lines of the season by position: games, innings, chances, putouts, assists, errors, double plays, the fielding percentage and the range factor, and for a catcher the runners caught and the passed balls.</p>
<p>"League Scope" chooses the level the lines come from.</p>
<p>The tabs choose what the player page shows; the player's action menu offers the moves you may make with him.</p>
<h3>See also</h3>
<ul><li><a href="help_player_page.profile.html">Player profile</a></li><li><a href="help_index.html">Help Index</a></li></ul>
