<h2>League Transactions: Available Personnel</h2>
<p>The available personnel tab of the League Transactions page: it shows the available personnel of the league transactions.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
