<h2>New Game: Ai</h2>
<p>How the computer manages the teams that no human manages.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
