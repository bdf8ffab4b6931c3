<h2>Generate human manager pictures</h2>
<p>The program asks before it makes a new fictional face and picture for every human manager of the game, replacing the pictures made before. A picture that was frozen or loaded from a file stays.</p>
<p>"Yes" goes ahead; a progress box shows how far it has come, and Escape stops it after the person it is working on. "No" leaves every picture as it is.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
