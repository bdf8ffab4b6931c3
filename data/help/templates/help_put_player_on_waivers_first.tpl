<h2>Waivers first</h2>
<p>The box says "The player has to be put on waivers first, he is on the 40-man roster!"</p>
<p>OK closes the box. Choose "Waive Player" from his action menu, wait until he clears, and move him then.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
