<h2>League Transactions: Transactions Log</h2>
<p>The "Complete Transaction Log" tab shows every transaction of the league as a page: signings, releases, trades, waiver claims, call-ups and moves to and from the disabled list, grouped under their dates with the newest first.</p>
<p>The page shows one month at a time; the menu at its top chooses another month. Names in it are links to the players' and clubs' pages.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
