<h2>Leave the wizard</h2>
<p>The wizard asks "Are you sure? This will delete the league you are currently creating" before it closes without finishing.</p>
<p>"Yes" closes the wizard and drops the league it was making; the rest of the new game stays. "No" goes back to the wizard's step.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
