<h2>Player Search: Search Shortlist</h2>
<p>The players you put on your shortlist, to follow them.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
