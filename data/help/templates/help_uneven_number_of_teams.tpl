<h2>Uneven number of teams</h2>
<p>The box says "An uneven number of teams has been found in a sub-league. Only an even number of teams is allowed within a sub-league!" and names the league where it happened.</p>
<p>OK closes the box; the game is not created yet. Change the number of teams on the Structure tab so that every sub-league has an even number.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
