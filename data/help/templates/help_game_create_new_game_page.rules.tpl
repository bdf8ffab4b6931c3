<h2>New Game: Rules</h2>
<p>The rules of the leagues: the designated hitter, roster sizes, the schedule and the playoffs.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
