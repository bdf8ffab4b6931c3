<h2>League Transactions: Transactions Draft</h2>
<p>The transactions draft tab of the League Transactions page: it shows the transactions draft of the league transactions.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
