<h2>Manager Home: Options</h2>
<p>Your manager's options: which messages you receive and how the assistant handles the team for you.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
