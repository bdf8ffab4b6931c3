<h2>Load Game</h2>
<p>"Stored Games" lists the games kept in your saved games folder. Choose one and press "Load" to open it; the game's details are shown beside the list.</p>
<p>"Rename" gives the chosen game a new name ("Enter Name"), and "Delete" removes it after a question, with all its files; a game cannot be brought back once deleted, so keep a backup of games you care about.</p>
<p>F1 or the dialog's Help button opens this page; Escape closes the dialog like its Cancel button.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
