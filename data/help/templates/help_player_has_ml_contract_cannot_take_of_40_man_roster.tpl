<h2>Major league contract</h2>
<p>The player has a major league contract, so he must stay on the 40-man roster: "he must be released or designated for assignment" to leave it.</p>
<p>OK closes the box. Designate him for assignment or release him from his action menu.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
