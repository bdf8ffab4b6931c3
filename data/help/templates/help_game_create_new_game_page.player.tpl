<h2>New Game: Player</h2>
<p>The player options of the new game.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
