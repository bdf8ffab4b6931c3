<h2>Rule 5 Draft: Draft Main</h2>
<p>The Rule 5 draft: players left unprotected by other teams can be picked.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
