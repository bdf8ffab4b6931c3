<h2>League History: Hof Pitchers</h2>
<p>The hof pitchers tab of the League History page: it shows the hof pitchers of the league history.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
