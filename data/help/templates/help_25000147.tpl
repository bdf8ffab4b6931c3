<h2>Move a player to an affiliate</h2>
<p>The box asks "Do you really want to demote" (or "promote", or "send") the player "to" the affiliate named, a club of your organisation at another level. The entries of the player's action menu name each affiliate with its level.</p>
<p>Before it asks, the program checks the rules: a player with a major league contract who is out of option years must clear waivers first, an injured player goes on the DL instead, and a veteran may refuse to be demoted. "OK" makes the move, "Cancel" leaves him where he is.</p>
<p>The entry "Move a player to an affiliate" is part of the player's action menu, which opens with a right click on his name in any player list; the question comes only when the move is allowed.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.roster.html">Team Page: Roster</a></li><li><a href="help_index.html">Help Index</a></li></ul>
