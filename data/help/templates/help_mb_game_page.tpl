<h2>A message of the live game screen</h2>
<p>The live game screen shows this box when something about the game in play needs your attention, for example a lineup that cannot be used or a move the rules do not allow at this moment.</p>
<p>Read its text, close it with OK and make the change it asks for on the lineup tabs or with the game controls; the game waits until you continue it.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
