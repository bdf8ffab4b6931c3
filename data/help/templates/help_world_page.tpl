<h2>World</h2>
<p>The world of the game: its nations and leagues.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
