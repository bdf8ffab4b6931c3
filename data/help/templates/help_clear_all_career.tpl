<h2>Erase all career statistics</h2>
<p>The game setup page asks before it erases the career statistics of every player of the league. The statistics cannot be brought back afterwards.</p>
<p>"Yes" erases them, "No" leaves them as they are. Make a backup of the game first if you may want them back.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
