<h2>Player not imported</h2>
<p>One player of the historical league could not be imported with his team and was made a free agent instead.</p>
<p>OK closes the box; the rest of the import goes on.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
