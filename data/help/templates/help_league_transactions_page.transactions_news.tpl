<h2>League Transactions: Transactions News</h2>
<p>The transactions news tab of the League Transactions page: it shows the transactions news of the league transactions.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
