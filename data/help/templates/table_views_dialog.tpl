<h2>Table Views</h2>
<p>Chooses and stores the views of a table: which columns it shows in which order.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
