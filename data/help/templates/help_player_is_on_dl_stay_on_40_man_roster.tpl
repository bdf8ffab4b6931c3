<h2>On the DL: stays on the 40-man roster</h2>
<p>The box says "This player is on the 15-day DL, he needs to stay on the 40-man roster!" Only a player on the 60-day DL may be taken off it.</p>
<p>OK closes the box; he stays on the 40-man roster.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
