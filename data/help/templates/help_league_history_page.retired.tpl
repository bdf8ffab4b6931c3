<h2>League History: Retired</h2>
<p>The retired tab of the League History page: it shows the retired of the league history.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
