<h2>The Live Game: Home Roster</h2>
<p>The home roster tab of the The Live Game page: it shows the home roster of the the live game.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
