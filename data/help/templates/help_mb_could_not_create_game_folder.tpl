<h2>Game folder not created</h2>
<p>The box says "Could not create league folder!" The program could not make the folder for the new game in your saved games folder, for example because the disk is full or the folder is not writable.</p>
<p>OK closes the box; no game was created. Free some space or check the saved games folder's permissions, then try again.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
