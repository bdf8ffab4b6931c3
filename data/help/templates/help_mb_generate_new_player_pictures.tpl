<h2>New player pictures</h2>
<p>The program asks before it makes new pictures for the players that have none. This may take a while in a large world.</p>
<p>"Yes" makes them, "No" leaves the pictures as they are.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
