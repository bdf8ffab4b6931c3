<h2>Historical import failed</h2>
<p>The box says "The historical league import failed!" The league could not be built from the baseball database.</p>
<p>OK closes the box; nothing was added to the game. Check the database folder and the years chosen in the import options, then try again.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
