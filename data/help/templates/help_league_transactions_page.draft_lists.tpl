<h2>League Transactions: Draft Lists</h2>
<p>The draft lists tab of the League Transactions page: it shows the draft lists of the league transactions.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
