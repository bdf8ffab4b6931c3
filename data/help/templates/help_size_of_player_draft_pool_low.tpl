<h2>Small draft pool</h2>
<p>The program tells you that the pool of players for the coming draft is small compared with the number of picks the clubs will make.</p>
<p>OK closes the box. Raise the number of players generated for the draft in the league's rules, or lower the number of rounds.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
