<h2>League History: Retired Active Players</h2>
<p>The "Retired &amp; Active Players" tab lists every player who ever played in the league, retired or still active, in a table with the views, filters and sorting of the other player lists.</p>
<p>A click on a name opens the player's page.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
