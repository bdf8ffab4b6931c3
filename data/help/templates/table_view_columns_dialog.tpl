<h2>Table View Columns</h2>
<p>Chooses the columns of a table's view.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
