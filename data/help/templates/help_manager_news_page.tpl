<h2>Manager News</h2>
<p>The news of your manager career: offers, firings and the owner's messages.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
