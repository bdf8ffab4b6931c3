<h2>Rule 5 Draft: Draft Order</h2>
<p>The "Draft Order" tab of the Rule 5 draft: on the left the "Draft Info" (the "Number of Max. Rounds", the "Current Round", the "Current Pick" and the number of "Eligible Players"), on the right the order of the current round, one button per pick with its number and club. The club on the clock is shown in red and the clubs of human managers in blue.</p>
<p>The draft takes place on the day of its event in the off-season; each club may take one of the players other organisations left unprotected, or pass. "Continue Rule-5 Draft" goes to the board, where the picks are made.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
