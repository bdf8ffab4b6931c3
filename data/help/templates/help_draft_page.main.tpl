<h2>Draft: Main</h2>
<p>The draft itself: the available players, and your pick when your team is on the clock.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
