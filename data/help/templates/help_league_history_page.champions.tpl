<h2>League History: Champions</h2>
<p>The champions tab of the League History page: it shows the champions of the league history.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
