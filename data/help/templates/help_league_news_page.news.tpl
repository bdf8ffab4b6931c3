<h2>League News: News</h2>
<p>The league's news, newest first.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
