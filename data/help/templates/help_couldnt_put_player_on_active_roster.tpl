<h2>Not put on the active roster</h2>
<p>The box says "This player cannot be put on the active roster, he is not on the secondary (40-man) roster and this roster is full."</p>
<p>OK closes the box. Take a player off the 40-man roster first, then activate this one.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
