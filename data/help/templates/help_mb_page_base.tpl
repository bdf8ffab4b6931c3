<h2>Information</h2>
<p>The program tells you the result of what you just did, or why it could not be done. The text names the action and, when something went wrong, what to change before you try again.</p>
<p>OK closes the box; nothing else changes because the box was shown.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
