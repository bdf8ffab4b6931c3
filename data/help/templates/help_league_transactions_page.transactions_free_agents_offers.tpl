<h2>League Transactions: Transactions Free Agents Offers</h2>
<p>The "Pending Offers" tab of the free agents lists the contract offers your club has made and the players have not yet answered: one row per offer with the "Player", the "Date" it was made, the "Average Salary", the "Years", the "Total Value" and his "Reaction" so far. Minor league offers are marked "Minor League Contract".</p>
<p>"Withdraw" takes an offer back before the player answers; "No offers found!" says that none is pending. A player answers on one of the coming days, and his answer arrives in your inbox.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
