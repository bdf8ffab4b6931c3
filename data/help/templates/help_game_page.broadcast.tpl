<h2>The Live Game: Broadcast</h2>
<p>The broadcast tab shows the game as it is played: the ballpark with the fielders and runners, the batter against the pitcher with their lines of the day and the pitcher's fatigue, the count, the score by innings and the play-by-play text.</p>
<p>The "Game Controls" play it on: "At Bat (SPACE or Enter)" plays to the end of the batter's turn, "Half Inning", "Inning" and "Game" play further, "Quick-Play to:" up to a chosen inning. Your decisions (a pinch hitter, a steal, a bunt, a pitching change) are the buttons of the controls box; "Defense:" positions the infield and the outfield. "Switch to pitch-by-pitch mode" plays one pitch at a time.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
