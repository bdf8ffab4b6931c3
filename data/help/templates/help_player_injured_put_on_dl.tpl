<h2>Injured: use the DL</h2>
<p>The box says "This player is injured, put him on the DL instead!" An injured player cannot simply be moved or designated.</p>
<p>OK closes the box. Put him on the disabled list from his action menu ("Place on Disabled List"); his roster spot is then free.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
