<h2>Download an online league</h2>
<p>The program asks before it fetches an online league from its server. The download replaces the league's files in a game folder of its own.</p>
<p>"Yes" starts the download, "No" leaves everything as it is.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
