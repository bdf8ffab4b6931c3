<h2>Not on the 40-man roster</h2>
<p>The box says "The player is not on the secondary (40-man) roster, he cannot be activated!"</p>
<p>OK closes the box. Put him on the 40-man roster first ("Place on Secondary (40-Man) Roster" in his action menu).</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
