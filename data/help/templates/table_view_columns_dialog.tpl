<h2>Customize View</h2>
<p>Chooses which columns a table's view shows ("Select Columns To Display"). The columns are check boxes grouped on tabs by category: tick a column to show it, clear it to hide it; "Clear" clears every box of the tab. "Repeat Columns" chooses how often the visible columns repeat across a wide table, from "Once" to "Eight Times".</p>
<p>The dialog works on a copy of the view: Ok gives the table the changed view, Cancel drops the changes.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
