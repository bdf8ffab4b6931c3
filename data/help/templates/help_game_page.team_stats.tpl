<h2>The Live Game: Team Stats</h2>
<p>The team stats tab of the The Live Game page: it shows the team stats of the the live game.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
