<h2>DL not for minor leaguers</h2>
<p>The box "Attention" says "The DL is not for minor league players!" Only players of the major league club go on its disabled list.</p>
<p>OK closes the box; the player stays with his minor league club while he heals.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
