<h2>New Game: Online</h2>
<p>The online league options of the new game: whether the game is an online league played by several managers, and the server its files are exchanged through.</p>
<p>A game played by one manager on this computer needs none of them.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
