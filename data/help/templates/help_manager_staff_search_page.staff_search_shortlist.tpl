<h2>Staff Search: Staff Search Shortlist</h2>
<p>The staff members on your shortlist.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
