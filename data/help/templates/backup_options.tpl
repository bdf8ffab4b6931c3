<h2>Backup and Restore</h2>
<p>A backup set is a copy of the open game's files. The backup dialog writes one; the restore dialog brings it back into a new game folder, so the original game is never overwritten.</p>
<p>Backups are kept in the folder shown in the dialog. Keep several so a damaged game can be brought back to an earlier day.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
