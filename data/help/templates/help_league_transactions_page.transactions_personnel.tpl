<h2>League Transactions: Transactions Personnel</h2>
<p>The transactions personnel tab of the League Transactions page: it shows the transactions personnel of the league transactions.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
