<h2>Quick-start game exists</h2>
<p>The box says "This quick-start game already exists!" A quick-start game of that name is already stored.</p>
<p>OK closes the box. Type another name; the stored quick-start game is not touched.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
