<h2>Not put on the 40-man roster</h2>
<p>The box says "Could not put player on the secondary (40-man) roster!" The roster is full or the player may not be added.</p>
<p>OK closes the box. Make room on the 40-man roster first.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
