<h2>The Live Game: Team Stats</h2>
<p>The "Team Stats" tab compares the two clubs' batting and pitching statistics of the season.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
