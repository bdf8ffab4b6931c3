<h2>The Live Game: Box Scores</h2>
<p>The "Box Scores" tab shows the game's box score page in the page's own browser: each club's batting and pitching lines as they stand, and the score by innings.</p>
<p>Once the game is over, "Write Recap" opens the recap editor above the box score: type a "Headline:" and the text, tick "Send as league news too" to publish it as a story of the league, and press "Finish Recap" to keep it with the game.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
