<h2>Template not saved</h2>
<p>The setup could not be saved as a template: "Could not save template! File already exists?" A template of that name may already exist, or the templates folder could not be written.</p>
<p>Choose another name and save again. Nothing of the game or of the existing templates was changed.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
