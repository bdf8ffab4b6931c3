<h2>Edit Views</h2>
<p>The views saved for a table, as its views menu lists them: each view is a choice of columns. Choose one to rename it ("Rename View") or to delete it; Ok makes the changed list the table's saved views, Cancel leaves them all as they were.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
