<h2>New Game: Almanac</h2>
<p>The almanac options: which history the game keeps.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
