<h2>Draft date</h2>
<p>The first-year player draft of a league can only be held in March or later; an earlier date is refused.</p>
<p>OK closes the box. Choose a draft date in March or later in the league's rules.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
