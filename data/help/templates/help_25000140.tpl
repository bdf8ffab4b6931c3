<h2>Send to Reserve Roster</h2>
<p>The box asks "Do you want to put" the player "on the reserve roster?" The reserve roster holds the players of the organisation who are not on the active roster.</p>
<p>"OK" moves him there, "Cancel" leaves him where he is.</p>
<p>The entry "Send to Reserve Roster" is part of the player's action menu, which opens with a right click on his name in any player list; the question comes only when the move is allowed.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.roster.html">Team Page: Roster</a></li><li><a href="help_index.html">Help Index</a></li></ul>
