<h2>Bookmarks</h2>
<p>Your bookmarked pages. Choose one to open it; "Delete" removes the chosen bookmark and rename gives it another title.</p>
<p>F1 or the dialog's Help button opens this page; Escape closes the dialog like its Cancel button.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
