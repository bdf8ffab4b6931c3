<h2>The Live Game: Home Roster</h2>
<p>The lineup tab of the home club, which works as the visiting club's: the batting order with positions, the starting or current pitcher, the bullpen and the club's players; drag a player onto a spot to change the order.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
