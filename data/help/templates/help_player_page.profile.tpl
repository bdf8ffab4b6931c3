<h2>Player Page: Profile</h2>
<p>The "Profile" tab sums the player up: his personal details, positions and status in the header, and this season's lines by split with the projection for the full season, the "Past 3 yrs." and his "Totals" ("No Stats so far this Year" before his first game).</p>
<p>Below stand his rating panels as the chosen scout sees them: his batting or pitching ratings, his "Defensive Ratings" and his "Other Ratings" with his personality. A right click on his name, here or in any list, opens his action menu with the moves you may make with him.</p>
<p>The tabs choose what the player page shows; the player's action menu offers the moves you may make with him.</p>
<h3>See also</h3>
<ul><li><a href="help_player_page.profile.html">Player profile</a></li><li><a href="help_index.html">Help Index</a></li></ul>
