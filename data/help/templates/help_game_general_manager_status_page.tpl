<h2>General Manager Status</h2>
<p>The human managers of the game, their teams and whether they are ready for the next day.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
