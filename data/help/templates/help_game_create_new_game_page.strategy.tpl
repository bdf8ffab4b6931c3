<h2>New Game: Strategy</h2>
<p>How the game is played in the league. The "General Strategic Tendencies" set how often the league's managers steal bases, bunt, play hit and run, pinch-hit and make defensive substitutions ("Rarely", "Normal", "Often"). The "Modifiers" raise or lower the league's totals of hits, doubles, home runs, walks, errors and more, and the "Sabermetric Player Creation Modifiers" the ratings of the players created for it. "Restore Defaults" goes back to the standard values; "IMPORT SETTINGS" takes them from a historical year chosen with "Select Year".</p>
<p>The settings apply to the league chosen in "All Included Leagues (click to edit)" on the left; "Create Game" on the last tab creates the game once every league is set.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
