<h2>Backup</h2>
<p>Backs the open game up into a backup set: a copy of its files that the restore can bring back.</p>
<p>F1 or the dialog's Help button opens this page; Escape closes the dialog like its Cancel button.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
