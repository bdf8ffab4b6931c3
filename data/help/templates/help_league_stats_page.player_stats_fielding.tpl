<h2>League Statistics: Player Stats Fielding</h2>
<p>The "Fielding Leaders" tab shows the leader boards of the league's fielders: games, chances, errors, fielding percentage, range and more, for the position chosen with "Position: " ("Combined" for every position).</p>
<p>A click on a name opens the player's page.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
