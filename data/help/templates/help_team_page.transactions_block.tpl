<h2>Team Page: Transactions: Player Trade Status</h2>
<p>The "Player Trade Status" tab shows four small lists: the active roster, the 40-man roster, the players on the trading block and the untouchable players. Drag a player into "on the block" to offer him to the other clubs, or into "untouchable" to mark him as not for trade.</p>
<p>The players on the block are listed on the league's "Trading Block" tab, where other clubs look for trades; drag a player back to a roster list to take him off again.</p>
<p>The tabs along the top of the page choose what the team page shows; the "Action" menu offers the tasks the AI can do for the team, and the arrows beside the team name move to the other teams of the league.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.home.html">Team home page</a></li><li><a href="help_index.html">Help Index</a></li></ul>
