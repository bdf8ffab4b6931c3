<h2>Database backup</h2>
<p>This box belongs to the backup of a game. It tells how the backup went, or asks before a backup set is written.</p>
<p>A backup set is a copy of the game's files in the backup folder; the game itself is never changed by a backup. See "Backup and Restore" for how the sets are kept and brought back.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
