<h2>League Transactions: Transactions Trade</h2>
<p>Trades players with another team: choose the team, put players of both sides into the trade and propose it. The other team answers at once, and says what it thinks of the offer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
