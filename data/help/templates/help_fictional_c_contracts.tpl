<h2>Fictional personnel contracts</h2>
<p>The game setup page asks before it turns every personnel contract of the league into a fictional contract calculated from the staff member's ratings and value.</p>
<p>"Yes" replaces the contracts, "No" keeps them.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
