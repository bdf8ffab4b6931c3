<h2>Ballpark</h2>
<p>This page shows its contents on tabs along its top. Each tab has a help page of its own:</p>
<h3>See also</h3>
<ul><li><a href="help_park_page.overview.html">Overview</a></li><li><a href="help_park_page.pitcure.html">Pitcure</a></li><li><a href="help_park_page.weather.html">Weather</a></li><li><a href="help_park_page.ballpark_locations.html">Ballpark Locations</a></li><li><a href="help_index.html">Help Index</a></li></ul>
