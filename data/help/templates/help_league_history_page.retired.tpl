<h2>League History: Retired</h2>
<p>The "Retired Players" tab lists every retired player who played in the league, in a table with the views, filters and sorting of the other player lists. Reading the retired players takes a moment in a long game ("Please wait...").</p>
<p>A click on a name opens the player's page with his career.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
