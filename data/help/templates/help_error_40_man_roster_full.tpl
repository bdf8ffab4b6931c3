<h2>40-man roster full</h2>
<p>The box "Attention" says "An error occurred, the 40-man roster is full."</p>
<p>OK closes the box. Remove a player from the 40-man roster first.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
