<h2>League Transactions: Transactions Trade Strength</h2>
<p>The "Strength Overview" tab shows, as a page, how strong every club of the league is at each position, so that you can see where your club is weak and which clubs have players to spare at the positions you need.</p>
<p>Names in the page are links to the clubs' and players' pages.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
