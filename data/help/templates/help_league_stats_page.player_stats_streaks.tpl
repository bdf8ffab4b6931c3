<h2>League Statistics: Player Stats Streaks</h2>
<p>The "Streaks" tab shows the longest streaks of the league's players: for this season the "Hitting Streak", "Home Run Streak", "RBI Streak", "Scoring Streak", "Saves Streak", "Losing Streak" and the like, each board with the players and the length of their best streak.</p>
<p>The all-time boards ("All-Time Hitting Streak", "All-Time Home Run Streak", "All-Time Saves Streak", "All-Time Undefeated Streak") read every player of the league's history, the retired ones too.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
