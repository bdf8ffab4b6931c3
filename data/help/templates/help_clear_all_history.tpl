<h2>Erase the league history</h2>
<p>The game setup page asks before it erases the entire history of the league: its past seasons, champions, awards and records. This cannot be undone.</p>
<p>"Yes" erases it, "No" keeps it.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
