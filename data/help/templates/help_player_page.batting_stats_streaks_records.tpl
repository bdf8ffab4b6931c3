<h2>Player Page: Batting Streaks</h2>
<p>The "Streaks" tab of the batting shows the player's batting streaks, such as his hitting, home run, RBI and scoring streaks, each with its length and its dates.</p>
<p>A streak that is still running is counted up to today.</p>
<p>The tabs choose what the player page shows; the player's action menu offers the moves you may make with him.</p>
<h3>See also</h3>
<ul><li><a href="help_player_page.profile.html">Player profile</a></li><li><a href="help_index.html">Help Index</a></li></ul>
