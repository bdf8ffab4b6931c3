<h2>Nation: Players</h2>
<p>The players born in the nation.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
