<h2>Ballpark: Overview</h2>
<p>The "Park Profile" tab shows the ballpark: its "Ballpark Name", its "Type" ("Open Ballpark", "Retractable Roof" or "Dome"), its "Surface" ("Grass" or "Artificial Turf"), its "Capacity", its park factors (such as "AVG Overall" and "Home Runs Overall"), and the "Distance (ft)" and "Wall Height (ft)" from the left line to the right line.</p>
<p>The values can be changed here, except in a locked world or, in an online league, by anyone but the commissioner; the "Action" menu adds a new park ("Add new park"), gives every park neutral park factors, or randomises the factors of this park.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
