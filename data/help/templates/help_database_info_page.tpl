<h2>Database Information</h2>
<p>What the open game holds: its leagues, teams, players and the size of its files.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
