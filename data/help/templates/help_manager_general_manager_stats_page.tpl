<h2>General Manager Statistics</h2>
<p>Your record as general manager, season by season.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
