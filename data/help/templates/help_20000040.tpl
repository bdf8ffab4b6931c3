<h2>Generate new human manager pictures for this league</h2>
<p>The program asks before it makes new fictional faces and pictures for the human managers of this league, replacing the pictures made before.</p>
<p>"Yes" goes ahead; a progress box shows how far it has come, and Escape stops it after the person it is working on. "No" leaves every picture as it is.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
