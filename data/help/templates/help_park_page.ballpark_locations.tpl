<h2>Ballpark: Ballpark Locations</h2>
<p>The "Ball Locations" tab shows where batted balls land in the ballpark's picture, one square per location ("Move locations via drag &amp; drop!"; the upper left corner of a square marks the exact spot). Drag a square to move its location.</p>
<p>The live game's ball flights are drawn between these places; "Reset coordinates &amp; ball locations" in the "Action" menu brings back the standard ones.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
