<h2>League Transactions: Transactions Free Agents</h2>
<p>The transactions free agents tab of the League Transactions page: it shows the transactions free agents of the league transactions.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
