<h2>Schedules only before the season</h2>
<p>A league's schedule can only be made or imported before its season starts.</p>
<p>OK closes the box; the schedule stays as it is.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
