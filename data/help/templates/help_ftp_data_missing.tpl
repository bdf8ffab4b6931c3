<h2>Upload data missing</h2>
<p>The upload of the report site or the league files cannot start: the server, the user name or the folder is missing in the upload settings.</p>
<p>OK closes the box. Fill in the settings of the upload dialog and try again.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
