<h2>Loading the game failed</h2>
<p>The box "Error!" says that the game chosen in "Load Game" could not be read: "The loading of the database failed. It is either corrupt or a save-game from an old version." The program checks every file of a game while it reads it, and a game with a damaged or unknown file is refused as a whole.</p>
<p>Nothing has been changed: the game that was open before stays open, and the files of the refused game stay on disk as they were, so they are never overwritten by a later save. OK closes the box. If you keep backups, "Restore Database from Backup" brings back an earlier copy of the game.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
