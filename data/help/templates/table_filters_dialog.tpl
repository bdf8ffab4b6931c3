<h2>Edit Filters</h2>
<p>The filters saved for a table, as its filter menu lists them. Choose one to rename it ("Rename Filter") or to delete it; Ok makes the changed list the table's saved filters, Cancel leaves them all as they were. New filters are made with the table's filter menu.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
