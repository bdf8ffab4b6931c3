<h2>The Live Game: Options</h2>
<p>The options tab of the The Live Game page: it shows the options of the the live game.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
