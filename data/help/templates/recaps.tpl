<h2>Game Recaps</h2>
<p>The recaps are the short texts written about each game after it ends.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
