<h2>League Transactions: Transactions News</h2>
<p>The "Transaction News" tab lists the league's news stories about transactions, newest first, under the filter named in the title ("Filter: "). A click on a story shows it in full below the list.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
