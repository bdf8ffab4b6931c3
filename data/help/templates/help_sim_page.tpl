<h2>Simulation</h2>
<p>Plays the game forward: one day, a week, a month or up to a chosen date. While the days are played the progress is shown and the simulation can be stopped.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
