<h2>The Live Game: Field Info</h2>
<p>The field info tab of the The Live Game page: it shows the field info of the the live game.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
