<h2>Draft: Order</h2>
<p>The draft order of the teams.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
