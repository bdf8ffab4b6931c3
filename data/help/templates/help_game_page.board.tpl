<h2>The Live Game: Board</h2>
<p>The live game screen plays one game in front of you. Its tabs along the top show the game's preview and options, the broadcast, the box scores, the game log, each club's lineup and the team statistics; "LEAVE GAME " returns to the pages of the league while the game waits.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
