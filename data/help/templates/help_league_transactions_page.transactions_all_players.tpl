<h2>League Transactions: Transactions All Players</h2>
<p>The transactions all players tab of the League Transactions page: it shows the transactions all players of the league transactions.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
