<h2>Draft rounds adjusted</h2>
<p>The program tells you that the number of remaining draft rounds was changed to fit the players that are left in the pool.</p>
<p>OK closes the box; the draft goes on with the new number of rounds.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
