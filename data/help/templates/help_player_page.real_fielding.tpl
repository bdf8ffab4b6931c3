<h2>Player Page: Real Fielding</h2>
<p>The "Real Fielding" tab, shown for a player who came with an imported historical league, lists his fielding lines of the real seasons by position.</p>
<p>The "Neutralized Fielding" tab beside it shows the same seasons neutralized.</p>
<p>The tabs choose what the player page shows; the player's action menu offers the moves you may make with him.</p>
<h3>See also</h3>
<ul><li><a href="help_player_page.profile.html">Player profile</a></li><li><a href="help_index.html">Help Index</a></li></ul>
