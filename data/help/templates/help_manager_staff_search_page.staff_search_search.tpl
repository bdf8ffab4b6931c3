<h2>Staff Search: Staff Search Search</h2>
<p>Finds coaches, scouts and trainers by job and ratings.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
