<h2>Not eligible to come off the DL</h2>
<p>The box says "This player is not yet eligible to come off the DL." A player on the disabled list stays there for at least the list's length, and until he is healthy.</p>
<p>OK closes the box. The Disabled List tab of the team page shows the days left.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
