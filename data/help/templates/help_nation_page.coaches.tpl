<h2>Nation: Coaches</h2>
<p>The coaches of the nation.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
