<h2>League Transactions: Pending Trades</h2>
<p>The "Pending Trades" tab lists the trade offers that wait for an answer: one row per trade with the two clubs ("Team #1", "Team #2") and what each of them gives ("Offers"). "No trades found!" says that none is pending.</p>
<p>"Delete" removes a pending trade (in an online league only the commissioner may); the offers made to your club are answered in your inbox.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
