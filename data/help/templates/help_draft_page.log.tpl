<h2>Draft: Log</h2>
<p>Every pick made so far, round by round: the club and the player it took.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
