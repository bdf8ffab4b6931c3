<h2>The Live Game: Home Roster</h2>
<p>The lineup tab of the home club (before the game "... Lineup &amp; Starting Pitcher", during it "... Substitutions"), which works as the visiting club's: the club's players on top, the batting order with each spot's position and season line below on the left, and on the right the starting or current pitcher with the bullpen places of the warm-up rule and the game's scoreboard.</p>
<p>Drag a player from the list onto a spot of the order to put him in the lineup, or onto the pitcher to bring in a new pitcher; the list beside a spot chooses its position. During the game a change made here is a substitution, and a player taken out cannot come back. A club the computer runs is shown but cannot be changed.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
