<h2>A player listed twice</h2>
<p>The club "has a player in the lineup listed twice!" Each player may fill only one spot of the batting order.</p>
<p>OK closes the box. Replace one of the two entries on the club's lineup tab.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
