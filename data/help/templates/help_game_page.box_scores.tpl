<h2>The Live Game: Box Scores</h2>
<p>The "Box Scores" tab shows the game's box score as it stands: each club's batting and pitching lines, and the day's other games with their scores.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
