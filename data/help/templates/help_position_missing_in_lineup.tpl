<h2>Position missing in the lineup</h2>
<p>The club "has a position missing in its lineup:" the position named. Every fielding position must be filled before the game can be played.</p>
<p>OK closes the box. Put a player at that position on the club's lineup tab (the list beside each spot chooses his position), or ask the manager or bench coach for a lineup in the "Action" menu.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
