<h2>Injured player in the lineup</h2>
<p>The club "has an injured player in the lineup:" the player named. An injured player cannot play.</p>
<p>OK closes the box. Put a healthy player in his spot on the club's lineup tab, or let the manager or bench coach set the lineup from the "Action" menu.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
