<h2>League Statistics: Player Stats Sortable</h2>
<p>The player stats sortable tab of the League Statistics page: it shows the player stats sortable of the league statistics.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
