<h2>Refuses to leave the 40-man roster</h2>
<p>The box says "This player refuses to be taken off the secondary (40-man) roster!"</p>
<p>OK closes the box; he stays on it. Trade or release him instead.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
