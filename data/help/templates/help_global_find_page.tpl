<h2>Find</h2>
<p>Finds players, coaches, teams and leagues of the game by name. Type a part of the name and choose a result to open its page.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
