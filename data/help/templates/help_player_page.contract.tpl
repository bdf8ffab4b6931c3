<h2>Player Page: Contract</h2>
<p>The player's contract: its years, salary and options, and his contract status such as arbitration or free agency.</p>
<p>The tabs choose what the player page shows; the player's action menu offers the moves you may make with him.</p>
<h3>See also</h3>
<ul><li><a href="help_player_page.profile.html">Player profile</a></li><li><a href="help_index.html">Help Index</a></li></ul>
