<h2>League Transactions: Transactions Trade Shop</h2>
<p>The "Shop a Player" tab offers one of your players to the other clubs: drag him onto "Selected Player", and the computer-run organisations answer under "Offers by other Teams" with one-for-one offers, each rated with the ratings your scouts report.</p>
<p>"Trade" beside an offer takes it to the trade screen, where it can be changed before it is submitted. A club can shop only a few players a day; the tab says how many are left ("You may shop ... more player(s) today.").</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
