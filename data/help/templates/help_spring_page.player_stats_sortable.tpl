<h2>Spring Training: Player Stats Sortable</h2>
<p>The "Sortable Spring Stats" tab lists the players' spring training statistics in one table; choose the columns with the views menu and sort by any of them.</p>
<p>A click on a name opens the player's page, a right click his action menu.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
