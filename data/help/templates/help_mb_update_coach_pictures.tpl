<h2>Update coach pictures</h2>
<p>The program asks before it makes new pictures for every coach, scout and manager, replacing the pictures made before.</p>
<p>"Yes" replaces them, "No" keeps the pictures as they are.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
