<h2>Schedule not imported</h2>
<p>The schedule file could not be read or does not fit the league's teams.</p>
<p>OK closes the box; the league keeps its schedule. Check the file and try again.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
