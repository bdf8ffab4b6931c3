<h2>Game name taken</h2>
<p>The box says "This game name already exists!" A game of that name is already stored in your saved games folder.</p>
<p>OK closes the box. Type another name; the stored game of that name is not touched.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
