<h2>League Transactions: Pending Trades</h2>
<p>The pending trades tab of the League Transactions page: it shows the pending trades of the league transactions.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
