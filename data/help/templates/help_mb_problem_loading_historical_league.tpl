<h2>Problem loading the historical league</h2>
<p>The historical league could not be read from the baseball database: the database folder is missing, incomplete, or holds no data for the years chosen.</p>
<p>OK closes the box; nothing was added to the game. Check the database folder in the import options and choose years that it covers.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
