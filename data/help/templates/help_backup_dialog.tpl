<h2>Database Backup</h2>
<p>Backs the open game up into a backup set: a copy of its files that "Restore Database from Backup" can bring back. "Backup folder:" names the folder the sets are kept in; "Select folder" chooses another and "Open folder" shows it in the desktop's file manager.</p>
<p>"Start backup" saves the open game and then copies its data files into a new set; "Copy all files" does the same with every file of the game's folder, which makes the set larger. The game itself is not changed. If the copy cannot be made the dialog says so and the game stays as it is. See "Backup and Restore" for how the sets are kept.</p>
<p>F1 or the dialog's Help button opens this page; Escape closes the dialog like its Cancel button.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
