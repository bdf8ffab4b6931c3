<h2>League Transactions: Draft Lists</h2>
<p>The "Draft List" tab, in an online league, holds your club's lists for the coming draft: the pool above, and below the chosen round's list as numbered slots. Drag players from the pool into the slots in the order you want them; when the computer makes your club's pick, it takes the first player of the round's list who is still in the pool.</p>
<p>The round box chooses the round; "Hide unavailable players" hides the players already taken. The "Action" menu clears this list or all lists, asks the scouting director (or the computer) to fill this round or all rounds, copies a list and pastes it into another round or all rounds, and "Consolidate list" closes the gaps of a list. The tab says "Draft lists are only available in online leagues!" in other games.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
