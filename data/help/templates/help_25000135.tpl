<h2>Waive &amp; Designate for Assignment</h2>
<p>The box asks "Do you really want to waive and designate" the player "for assignment?" He is out of option years, so he is put on irrevocable waivers: a club that claims him takes him.</p>
<p>"OK" puts him on waivers and designates him, "Cancel" keeps him where he is.</p>
<p>The entry "Waive &amp; Designate for Assignment" is part of the player's action menu, which opens with a right click on his name in any player list; the question comes only when the move is allowed.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.roster.html">Team Page: Roster</a></li><li><a href="help_index.html">Help Index</a></li></ul>
