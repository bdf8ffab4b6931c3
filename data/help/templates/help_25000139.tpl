<h2>Remove from 40-Man Roster</h2>
<p>The box asks "Do you really want remove" the player "from the 40-man roster?" He then stays with the organisation on a minor league roster.</p>
<p>"OK" removes him, "Cancel" keeps him on it.</p>
<p>The entry "Remove from 40-Man Roster" is part of the player's action menu, which opens with a right click on his name in any player list; the question comes only when the move is allowed.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.roster.html">Team Page: Roster</a></li><li><a href="help_index.html">Help Index</a></li></ul>
