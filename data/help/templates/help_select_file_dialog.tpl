<h2>Select a File</h2>
<p>Chooses a file: open folders from the list, choose the file and press Ok.</p>
<p>F1 or the dialog's Help button opens this page; Escape closes the dialog like its Cancel button.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
