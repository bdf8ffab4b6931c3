<h2>Spring Training: Standings</h2>
<p>The "Spring Standings" tab shows the league's spring training standings division by division, with each club's wins (W), losses (L), winning percentage (PCT), games behind (GB) and games played (G).</p>
<p>Spring training games do not count in the regular season's standings or statistics.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
