<h2>User data folder</h2>
<p>This box tells where the program keeps your own data (pictures, templates and settings of your own) and offers to change the folder.</p>
<p>Read its text for the folder in use. OK closes the box; a new folder takes effect after the files have been moved and the program restarted.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
