<h2>The Live Game: Board</h2>
<p>The board tab of the The Live Game page: it shows the board of the the live game.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
