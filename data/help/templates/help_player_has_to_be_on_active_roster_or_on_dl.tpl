<h2>Must stay active</h2>
<p>The box says "This player has to be on the active roster or on the 15-day DL the entire season." His contract does not allow an assignment elsewhere.</p>
<p>OK closes the box; he stays where he is.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
