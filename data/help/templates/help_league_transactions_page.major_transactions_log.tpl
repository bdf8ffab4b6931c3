<h2>League Transactions: Major Transactions Log</h2>
<p>The "Major Transactions Log" tab shows the league's important transactions only, such as trades and the signings and releases of established players, grouped under their dates with the newest first.</p>
<p>The page shows one month at a time; the menu at its top chooses another month. The "Complete Transaction Log" tab holds every move.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
