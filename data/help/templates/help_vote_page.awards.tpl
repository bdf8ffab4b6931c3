<h2>Votes: Awards</h2>
<p>The award votes of the season.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
