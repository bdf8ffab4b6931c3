<h2>Player Page: Opponents Batting Splits</h2>
<p>The "... Opponents Batting Splits" tab shows how the batters did against the player this season, split by the opposing club ("Pitching vs. Team") and a second split ("Double Splits").</p>
<p>"View" chooses "Basic Opponents Batting Stats" or "Expanded Opponents Batting Stats"; "League Scope" and "Splits" work as on the other statistics tabs.</p>
<p>The tabs choose what the player page shows; the player's action menu offers the moves you may make with him.</p>
<h3>See also</h3>
<ul><li><a href="help_player_page.profile.html">Player profile</a></li><li><a href="help_index.html">Help Index</a></li></ul>
