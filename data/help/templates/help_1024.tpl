<h2>Auto-play</h2>
<p>The "Auto-play to date..." dialog plays the game day by day up to the date chosen. Choose the date and press Ok; the simulation page shows the days as they are played and can stop early.</p>
<h3>See also</h3>
<ul><li><a href="help_sim_page.html">Simulation</a></li><li><a href="help_index.html">Help Index</a></li></ul>
