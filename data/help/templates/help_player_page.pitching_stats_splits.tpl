<h2>Player Page: Pitching Splits</h2>
<p>The "... Pitching Splits" tab shows the player's pitching lines of the season split further: "Pitching vs. Team" chooses one opposing club, and "Double Splits" a second split on top of the first.</p>
<p>"View", "League Scope" and "Splits" work as on the pitching statistics tab.</p>
<p>The tabs choose what the player page shows; the player's action menu offers the moves you may make with him.</p>
<h3>See also</h3>
<ul><li><a href="help_player_page.profile.html">Player profile</a></li><li><a href="help_index.html">Help Index</a></li></ul>
