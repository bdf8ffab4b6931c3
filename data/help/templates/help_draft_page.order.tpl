<h2>Draft: Order</h2>
<p>The order of the draft: which club picks when in every round, with the rules of this draft. The draft shown is the league's inaugural or expansion draft while one is pending, else its first-year player draft.</p>
<p>The page never picks by itself: the picks are made on the board, by you for your club and by the computer for the others.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
