<h2>Roster full</h2>
<p>The box "Attention!" says "Your roster is full!" The player could not be signed because your club has no room for him.</p>
<p>OK closes the box. Make room first: release a player, send one to the minors or take one off the 40-man roster, then sign the player again.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
