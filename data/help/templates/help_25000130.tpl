<h2>Designate for Assignment</h2>
<p>The box asks "Do you really want to designate" the player "for assignment?" Within the league's DFA period a player designated for assignment must be assigned (sent to the minors or traded) or released; when the time runs out on a human club, the game stops and asks you to do it.</p>
<p>"OK" designates him, "Cancel" keeps him where he is. The Waivers &amp; DFA tab of the team page shows the days he has left.</p>
<p>The entry "Designate for Assignment" is part of the player's action menu, which opens with a right click on his name in any player list; the question comes only when the move is allowed.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.roster.html">Team Page: Roster</a></li><li><a href="help_index.html">Help Index</a></li></ul>
