<h2>Ballpark: Pitcure</h2>
<p>The "Pictures &amp; Coordinates" tab shows the ballpark's picture with the markers of the fielders, the "Lefty Batter", the "Righty Batter" and the runners, where the live game draws them ("Move positions via drag &amp; drop!"). Drag a marker, or type its "X Coordinate" and "Y Coordinate".</p>
<p>A picture of your own is loaded with "Select the picture file..."; the "Action" menu gives the coordinates of this park to all parks or resets them.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
