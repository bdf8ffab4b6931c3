<h2>Restore Database from Backup</h2>
<p>"Available backup sets:" lists the sets found in the "Backup folder:"; "Select folder" looks in another folder. Choose a set, type the new game's name in "Target folder or league name:" and press "Start restore": the set is copied into a new game folder of that name, which can then be loaded.</p>
<p>The restore never writes over an existing game, so the game the set was made from stays as it is. Without a set chosen the dialog asks for one: "Please select a backup set from the list first."</p>
<p>F1 or the dialog's Help button opens this page; Escape closes the dialog like its Cancel button.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
