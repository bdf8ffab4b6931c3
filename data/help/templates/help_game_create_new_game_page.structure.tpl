<h2>New Game: Structure</h2>
<p>The structure of the league: its "League Level" (major or minor league, and for minor leagues its "Parent League"), its "League Nation", the "Number of Sub Leagues", the "Number of Divisions" of each and the "Number of Teams in Division ". Minor and feeder leagues name the league they feed ("Feeding League", or "Not Affiliated").</p>
<p>Choose the league on the left first. The settings apply to the league chosen in "All Included Leagues (click to edit)" on the left; "Create Game" on the last tab creates the game once every league is set.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
