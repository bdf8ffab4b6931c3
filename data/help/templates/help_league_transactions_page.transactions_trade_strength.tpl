<h2>League Transactions: Transactions Trade Strength</h2>
<p>The transactions trade strength tab of the League Transactions page: it shows the transactions trade strength of the league transactions.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
