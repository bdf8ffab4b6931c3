<h2>Claim accepted</h2>
<p>The box "Information" says "Your claim has been accepted!" However, the player stays on waivers until the end of his waiver period, during which the waiving team might pull him back or another team might claim him.</p>
<p>If your claim is approved by the Commissioner's Office after that time, you receive a notification in your inbox. OK closes the box.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
