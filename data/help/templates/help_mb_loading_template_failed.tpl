<h2>Loading the template failed</h2>
<p>The chosen world template could not be read: its file is missing or damaged.</p>
<p>OK closes the box; the game under creation stays as it was. Choose another template.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
