<h2>New Game: Functions</h2>
<p>Functions that fill the new game, such as fictional players and contracts.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
