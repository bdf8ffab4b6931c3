<h2>Progress</h2>
<p>Shows the progress of a long task. Some tasks can be stopped with Cancel.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
