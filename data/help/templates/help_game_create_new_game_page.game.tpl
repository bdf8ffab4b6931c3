<h2>New Game: Game</h2>
<p>Creates the new game with the settings chosen on the other tabs.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
