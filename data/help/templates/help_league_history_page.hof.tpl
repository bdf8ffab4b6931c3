<h2>League History: Hof</h2>
<p>The hof tab of the League History page: it shows the hof of the league history.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
