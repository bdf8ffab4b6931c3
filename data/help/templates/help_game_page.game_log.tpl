<h2>The Live Game: Game Log</h2>
<p>The "Game Log" tab shows the game's scoring log so far as a page in the page's own browser: one line for every event of the game in scorer's notation, pitch by pitch: the count, what happened, the fielders who handled the ball (by position number) and the batted ball, with links to the players.</p>
<p>The log is written again each time the tab is opened, so it follows the game; once the game is over the whole log is kept with the league's game logs. An exhibition game, or a game for which the game setup keeps no logs, says "No game log is kept for this game."</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
