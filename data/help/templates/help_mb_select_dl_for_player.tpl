<h2>Choose the disabled list</h2>
<p>The program asks "Please select the disabled list to which this player should be assigned:". The short list (its length is the league's rule, such as the 15-day DL) is for shorter injuries, the "60-Day DL" for long ones; a player on the 60-day list may be taken off the 40-man roster, one on the short list may not.</p>
<p>Press the button of the list you want, or "Cancel" to leave the player where he is.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
