<h2>League Schedule</h2>
<p>The league's schedule day by day with the scores of the games played and the pitchers of the coming games.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
