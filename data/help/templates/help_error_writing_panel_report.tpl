<h2>Report not written</h2>
<p>The table could not be written as a report page: its file could not be made in the game's report folder, for example because the disk is full.</p>
<p>OK closes the box; the table itself is unchanged. Free some space and try "Report" again.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
