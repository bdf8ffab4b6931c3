<h2>Already being scouted</h2>
<p>Your scouting director is already scouting this draft pool or player: the request is on record and his report comes in the coming days.</p>
<p>OK closes the box. A second request would only use more of the scouting budget.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
