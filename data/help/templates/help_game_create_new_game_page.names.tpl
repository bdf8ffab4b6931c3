<h2>New Game: Names</h2>
<p>The names of the leagues and teams of the new game.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
