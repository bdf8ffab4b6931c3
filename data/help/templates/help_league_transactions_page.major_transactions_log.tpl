<h2>League Transactions: Major Transactions Log</h2>
<p>The important transactions of the league only: trades and the signings and releases of established players.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
