<h2>Starting page</h2>
<p>The program tells you that the page shown has become the page it opens when a game is continued.</p>
<p>OK closes the box. Choose "Set as starting page" again on another page to change it.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
