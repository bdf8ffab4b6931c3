<h2>Spring Training: Player Stats Sortable</h2>
<p>All statistics of spring training in one sortable table.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
