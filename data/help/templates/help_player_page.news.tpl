<h2>Player Page: News involving Player</h2>
<p>The "News involving Player" tab lists the league's news stories that name the player, newest first.</p>
<p>A click on a story shows its text below the list.</p>
<p>The tabs choose what the player page shows; the player's action menu offers the moves you may make with him.</p>
<h3>See also</h3>
<ul><li><a href="help_player_page.profile.html">Player profile</a></li><li><a href="help_index.html">Help Index</a></li></ul>
