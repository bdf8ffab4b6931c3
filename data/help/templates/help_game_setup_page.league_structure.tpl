<h2>Game Setup: League Structure</h2>
<p>The structure of the league: its "League Level" (major or minor league, and for minor leagues its "Parent League"), its "League Nation", the "Number of Sub Leagues", the "Number of Divisions" of each and the "Number of Teams in Division ". Minor and feeder leagues name the league they feed ("Feeding League", or "Not Affiliated").</p>
<p>The structure of a running league is changed with "Edit League Structure"; teams are added with "Expand League &amp; Expansion Draft". Every change is stored in the league at once.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
