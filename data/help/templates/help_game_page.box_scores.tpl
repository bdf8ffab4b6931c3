<h2>The Live Game: Box Scores</h2>
<p>The box scores tab of the The Live Game page: it shows the box scores of the the live game.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
