<h2>The Live Game: Options</h2>
<p>The "Options &amp; Preview" tab comes first, before the first pitch. The "General Game Options" choose for each club who makes its decisions, you or the "Computer AI": the offense, pitching and defense strategy and the substitutions; the ballpark and whether the designated hitter is used, where the rules allow a choice; and the "Pitcher Warmup Rule".</p>
<p>The "Play by Play Options" set how the game is told: "PbP Speed" from "Very Slow" to "Instant" (or "Custom" with "Delay Millisec."), "Delay Mode" "Per Line" or "Per Character", the detail of the text, the ball animation, the field header and the player photos, the game sound, and "Simulate World in Background". "Start Game" begins the game; "Cancel Game" leaves it unplayed.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
