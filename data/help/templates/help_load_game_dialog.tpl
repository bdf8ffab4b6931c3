<h2>Load Game</h2>
<p>Lists the stored games. Choose one and press "Load" to open it; the game's details are shown beside the list.</p>
<p>F1 or the dialog's Help button opens this page; Escape closes the dialog like its Cancel button.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
