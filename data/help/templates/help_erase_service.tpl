<h2>Erase service time</h2>
<p>The game setup page asks before it erases the service time of every player of the league. Service time decides arbitration and free agency, so the players' contract status starts anew.</p>
<p>"Yes" erases it, "No" keeps it.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
