<h2>Already on waivers</h2>
<p>The box says "The player is already on waivers!"</p>
<p>OK closes the box; his waiver period goes on.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
