<h2>Not injured</h2>
<p>The box "Attention" says "This player is not injured, he cannot be put on the DL!"</p>
<p>OK closes the box; he stays on his roster.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
