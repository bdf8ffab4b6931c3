<h2>Draft: Protect</h2>
<p>The "Protection Lists" tab comes before an expansion draft: every club protects a number of its players from being taken by the new clubs. Each club's list is shown here, and your own club's list can be edited until it is submitted.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
