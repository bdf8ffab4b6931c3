<h2>League News: Events</h2>
<p>The league's events: trades, injuries and milestones.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
