<h2>League History: Milestone Watch</h2>
<p>The "Milestone Watch" tabs ("Hitters" and "Pitchers") list the league's active players whose career total in the league has come within reach of its next round number, statistic by statistic, each section sorted by the total: the hitters' hits, home runs, runs, RBI, walks and stolen bases, the pitchers' wins, strikeouts, saves and games.</p>
<p>Each section says how near a player must be to be listed ("Players within 200 Hits are listed"), and each row gives his "Current" total, the "Milestone" ahead and how many are "Missing". A click on a name opens the player's page.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
