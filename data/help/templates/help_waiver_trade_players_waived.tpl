<h2>Waiver trade</h2>
<p>The box says: "This is a waiver trade, all players who have to clear waivers before completion have been waived." After the trading deadline such players must clear waivers before they may be traded.</p>
<p>The trade goes through automatically if all involved players clear waivers; otherwise it is cancelled, and you are told in your inbox. OK closes the box.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
