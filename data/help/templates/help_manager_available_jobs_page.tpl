<h2>Available Jobs</h2>
<p>The manager jobs that teams offer; apply for one to change teams.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
