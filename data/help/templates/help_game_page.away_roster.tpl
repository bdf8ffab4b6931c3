<h2>The Live Game: Away Roster</h2>
<p>The away roster tab of the The Live Game page: it shows the away roster of the the live game.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
