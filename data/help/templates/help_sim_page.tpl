<h2>Simulation</h2>
<p>The simulation page is shown while the game plays several days in a row, as "Auto-Play until next Week" or the "Auto-play to date..." dialog asks. The frame's title names the day being played ("Simulating..."), and the panes beside it follow the league as the days go by: the standings, the latest news and the leaders in the main categories (batting average, home runs, runs batted in, stolen bases, wins, saves, strikeouts, earned run average and more).</p>
<p>"Stop Auto-Play" or Escape stops the run after the day in play; the run also stops by itself when a message needs your answer, such as an injury or a trade offer, and when the chosen date is reached. The page then hands the screen back to the page shown before.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
