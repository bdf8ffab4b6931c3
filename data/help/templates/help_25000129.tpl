<h2>Release</h2>
<p>The box asks "Do you really want to release" the player. When his contract still has money left, it adds what releasing him costs: "This will add ... to your player expenses!"</p>
<p>"OK" releases him: he leaves the organisation and becomes a free agent, and what is left of his guaranteed salary is still paid by your club. "Cancel" keeps him.</p>
<p>The entry "Release" is part of the player's action menu, which opens with a right click on his name in any player list; the question comes only when the move is allowed.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.roster.html">Team Page: Roster</a></li><li><a href="help_index.html">Help Index</a></li></ul>
