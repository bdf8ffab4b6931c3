<h2>Game name taken</h2>
<p>The box says "A game with the same name already exists!"</p>
<p>OK closes the box; nothing was created. Type another name for the new game on the "Create Game" tab.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
