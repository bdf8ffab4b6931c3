<h2>Coach: Profile</h2>
<p>The coach's profile and ratings.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
