<h2>Nation: Players</h2>
<p>The "Players from ..." tab lists the players born in the nation, in a table with the views, filters and sorting of the other player lists.</p>
<p>A click on a name opens the player's page, a right click his action menu.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
