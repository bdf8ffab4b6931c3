<h2>Claim rejected</h2>
<p>The box "Attention!" says "Your claim was rejected!" Your club could not claim the player off waivers, for example because it has no room for him or is not allowed to claim.</p>
<p>OK closes the box; nothing changed.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
