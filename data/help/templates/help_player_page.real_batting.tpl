<h2>Player Page: Real Batting</h2>
<p>The "Real Batting" tab, shown for a player who came with an imported historical league, lists his batting lines of the real seasons as they were played.</p>
<p>The "Neutralized Batting" tab beside it shows the same seasons neutralized, so that players of different eras and ballparks can be compared.</p>
<p>The tabs choose what the player page shows; the player's action menu offers the moves you may make with him.</p>
<h3>See also</h3>
<ul><li><a href="help_player_page.profile.html">Player profile</a></li><li><a href="help_index.html">Help Index</a></li></ul>
