<h2>Ballpark: Weather</h2>
<p>The "Weather" tab shows the ballpark's weather month by month, January first: the "AVG Temperature °F", the "AVG Chance of Rain (%)", the "Average Wind Speed (MPH)" and the "Average Wind Direction", from which the weather of its games is drawn.</p>
<p>On the right, "Select Weather Data (will overwrite current ballpark weather data!)" takes the figures of a city of the weather table: choose the nation and the city. "Re-Import Weather Database" reads the weather table again and gives every park the weather of its city.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
