<h2>League Transactions: Transactions Potential Free Agents</h2>
<p>The transactions potential free agents tab of the League Transactions page: it shows the transactions potential free agents of the league transactions.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
