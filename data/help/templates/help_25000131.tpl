<h2>Waive Player</h2>
<p>The box asks "Do you really want to place" the player "on irrevocable waivers?" He is out of option years: once another club claims him, he is gone and cannot be pulled back.</p>
<p>"OK" places him on waivers, "Cancel" keeps him off them.</p>
<p>The entry "Waive Player" is part of the player's action menu, which opens with a right click on his name in any player list; the question comes only when the move is allowed.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.roster.html">Team Page: Roster</a></li><li><a href="help_index.html">Help Index</a></li></ul>
