<h2>Team Page: Transactions: Waivers &amp; DFA</h2>
<p>The "Waivers &amp; DFA" tab shows four small lists: the active roster, the 40-man roster, the players on waivers and the players designated for assignment. A player is put on waivers or designated for assignment from his action menu (a right click on his name).</p>
<p>A designated player must be assigned or released before his days run out; a player on waivers may be claimed by another club until his waiver period ends. Drag a player back to a roster to keep him, or onto the legend strip to release him.</p>
<p>The tabs along the top of the page choose what the team page shows; the "Action" menu offers the tasks the AI can do for the team, and the arrows beside the team name move to the other teams of the league.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.home.html">Team home page</a></li><li><a href="help_index.html">Help Index</a></li></ul>
