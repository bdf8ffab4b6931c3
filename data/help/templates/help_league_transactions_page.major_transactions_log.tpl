<h2>League Transactions: Major Transactions Log</h2>
<p>The major transactions log tab of the League Transactions page: it shows the major transactions log of the league transactions.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
