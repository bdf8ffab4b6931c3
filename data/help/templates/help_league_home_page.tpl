<h2>League Home Page</h2>
<p>The league's home page: its standings, scores, leaders and headlines of the day.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
