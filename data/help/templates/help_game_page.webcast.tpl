<h2>The Live Game: Webcast</h2>
<p>The "RVX Webcast" tab follows the game in three columns: the scoreboard, the game controls with your decisions, and the defense panel with a small field on which the fielders and runners stand, the photos of the batter and the pitcher, the weather and the count.</p>
<p>It plays on with the same controls as the broadcast tab ("At Bat", "Half Inning", "Inning", "Game", "Quick-Play to:"), and your decision buttons appear when it is your turn to decide; "Pause after each play" in the title bar stops after every play when the computer manages both clubs. Nothing on the tab itself changes the game.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
