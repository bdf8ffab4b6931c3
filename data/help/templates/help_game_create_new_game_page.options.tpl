<h2>New Game: Options</h2>
<p>The options of the new game, such as the starting year and the player ratings.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
