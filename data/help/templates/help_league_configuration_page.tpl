<h2>League Configuration</h2>
<p>The structure and rules of a league: sub-leagues, divisions, teams, the designated hitter, roster limits and more.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
