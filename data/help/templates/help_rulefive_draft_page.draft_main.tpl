<h2>Rule 5 Draft: Draft Main</h2>
<p>The Rule 5 board: the players the clubs may take, the club on the clock and the last pick. When your club is on the clock, drag a player onto "Selected Player" and make the pick, or pass; the computer makes the picks of the other clubs.</p>
<p>Before a pick is made the page checks that your club may make it, and says why when a pick cannot be made.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
