<h2>Add Manager</h2>
<p>Adds a human manager to the game: type his name and password and choose his team. Ok adds him; Cancel leaves the game as it was.</p>
<p>F1 or the dialog's Help button opens this page; Escape closes the dialog like its Cancel button.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
