<h2>The Live Game: Network</h2>
<p>The "Network" tab shows the day's other games, league by league with the watched game's league first: one scoreboard box per game, three to a row. A league without games that day says "No games scheduled in the ...".</p>
<p>The boxes are a picture of the moment the tab was opened; the game you watch stands still while the tab is shown, so return to the broadcast to play on.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
