<h2>League Transactions: Transactions Trade Shop</h2>
<p>The transactions trade shop tab of the League Transactions page: it shows the transactions trade shop of the league transactions.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
