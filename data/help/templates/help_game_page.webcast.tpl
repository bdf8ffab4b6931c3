<h2>The Live Game: Webcast</h2>
<p>The webcast tab of the The Live Game page: it shows the webcast of the the live game.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
