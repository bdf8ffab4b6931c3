<h2>Minor leagues created</h2>
<p>The program tells you that minor leagues were created for the league, with their affiliated teams, so that every club has a farm system.</p>
<p>OK closes the box. The new leagues are listed with the included leagues, where their names and levels can be changed ("Add Minor League" adds more).</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
