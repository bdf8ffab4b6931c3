<h2>Player Page: Pitching Game Log</h2>
<p>The "... Game Log" tab of the pitching lists the player's line in every game of the season: the "Date", the opponent ("Opp"), the "Result", his IP, H, R, ER, HR, BB and K, the ground balls (GB) and fly balls (FB), the batters faced (BF), his pitches (PI), his game score (GSC), his decision (DEC) and his ERA after the game.</p>
<p>A long season is listed in full; the table scrolls.</p>
<p>The tabs choose what the player page shows; the player's action menu offers the moves you may make with him.</p>
<h3>See also</h3>
<ul><li><a href="help_player_page.profile.html">Player profile</a></li><li><a href="help_index.html">Help Index</a></li></ul>
