<h2>New Game: Strategy</h2>
<p>The default strategy of the teams of the new game.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
