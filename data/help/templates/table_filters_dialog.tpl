<h2>Table Filters</h2>
<p>Chooses which rows a table shows: set the conditions and press Ok.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
