<h2>League Transactions: Transactions Log</h2>
<p>Every transaction of the league in date order: signings, releases, trades, waiver claims and moves to and from the disabled list.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
