<h2>Fictional finances</h2>
<p>The game setup page asks before it resets the financials of every team of the league and sets them to calculated fictional values, based on payroll.</p>
<p>"Yes" resets them, "No" keeps the finances as they are.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
