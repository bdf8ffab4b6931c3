<h2>Download league files</h2>
<p>The program asks before it fetches the newest files of the online league from its server.</p>
<p>"Yes" fetches them, "No" keeps the files you have.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
