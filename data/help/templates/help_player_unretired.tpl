<h2>Player unretired</h2>
<p>The box says "The player is now unretired. You can find him in the free agents list."</p>
<p>OK closes the box. Any club may now sign him.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
