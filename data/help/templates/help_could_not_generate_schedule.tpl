<h2>Schedule not generated</h2>
<p>The program could not make a schedule for the league with its structure and settings, for example because of the number of teams or games.</p>
<p>OK closes the box. Change the number of games or the league's structure and try again.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
