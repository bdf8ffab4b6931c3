<h2>No valid starting pitcher</h2>
<p>The club "has no starting pitcher selected or one that is injured. Please select a starting pitcher who is eligible to play!" The game cannot start without one.</p>
<p>OK closes the box. Choose an eligible starter on the lineup tab of the live game screen, or set the rotation on the team page's Pitching tab.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
