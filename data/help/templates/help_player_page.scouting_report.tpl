<h2>Player Page: Scouting Reports</h2>
<p>The "Scouting Reports" tab shows the reports on the player: in the upper half the grid of the ratings each report gives, current and potential, and below it the written report of your head scout, or of the scouting association when your club has none.</p>
<p>The ratings shown on the other tabs are those of the scout chosen there; a scout with a weaker eye sees a player less exactly.</p>
<p>The tabs choose what the player page shows; the player's action menu offers the moves you may make with him.</p>
<h3>See also</h3>
<ul><li><a href="help_player_page.profile.html">Player profile</a></li><li><a href="help_index.html">Help Index</a></li></ul>
