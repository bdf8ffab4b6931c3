<h2>Bookmarks</h2>
<p>Your bookmarked pages: pages of the game you marked to come back to, such as a player's page or a report. Choose one and press Ok to open it. "Rename" gives the chosen bookmark another title ("Enter Name"), "Delete" removes it; the page itself is not touched. New bookmarks are added with "Add Bookmark..." of the main menu's "Bookmarks" menu while the page is shown.</p>
<p>F1 or the dialog's Help button opens this page; Escape closes the dialog like its Cancel button.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
