<h2>Game Setup: League Options</h2>
<p>The options of the league's season: the playoffs ("Disable Playoffs", "Division Winners plus Wildcard(s) qualify", the series length of each round from "Best Of One" to "Best Of Nine", and "Customize Playoffs" for a free choice), the "All-Star Game Options" ("Hold All-Star Game", its date), interleague play, the start of the season ("Force Start on Certain Weekday"), the "Expansion Mode", the "Hall of Fame Requirements for automatic Induction" and the options of historical leagues.</p>
<p>Every change is stored in the league at once.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
