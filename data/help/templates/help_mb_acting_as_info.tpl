<h2>Acting as a manager</h2>
<p>The box "Attention!" explains the "Act as" menu: acting as a manager does not take away the computer control of the team; it is for temporary control only, for example to look at the club's pages with its manager's rights.</p>
<p>To take control of a team for good, go to the manager's "Available Jobs" page (the manager menu) and apply for its job. OK closes the box; the box is shown only once.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
