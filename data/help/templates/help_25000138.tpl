<h2>Place on Secondary (40-Man) Roster</h2>
<p>The box asks "Do you really want to put" the player "on the 40-man roster?" Only a player on the 40-man roster may be called up to the active roster, and he takes one of its forty places.</p>
<p>"OK" adds him, "Cancel" leaves the roster as it is.</p>
<p>The entry "Place on Secondary (40-Man) Roster" is part of the player's action menu, which opens with a right click on his name in any player list; the question comes only when the move is allowed.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.roster.html">Team Page: Roster</a></li><li><a href="help_index.html">Help Index</a></li></ul>
