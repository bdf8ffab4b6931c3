<h2>Foreign player limit</h2>
<p>The box says "The limit of foreign hitters on the active roster is already reached." (or of foreign pitchers). The league's rules limit the foreign players of an active roster.</p>
<p>OK closes the box. Send a foreign player down first, or keep this one in the minors.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
