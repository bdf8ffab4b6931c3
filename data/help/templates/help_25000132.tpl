<h2>Remove from Waivers</h2>
<p>The box asks "Do you want to remove" the player "from waivers?"</p>
<p>"OK" takes him off waivers, as if he had never been placed there; "Cancel" leaves him on them until his waiver period ends.</p>
<p>The entry "Remove from Waivers" is part of the player's action menu, which opens with a right click on his name in any player list; the question comes only when the move is allowed.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.roster.html">Team Page: Roster</a></li><li><a href="help_index.html">Help Index</a></li></ul>
