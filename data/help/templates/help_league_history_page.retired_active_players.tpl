<h2>League History: Retired Active Players</h2>
<p>The retired active players tab of the League History page: it shows the retired active players of the league history.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
