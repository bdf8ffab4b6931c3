<h2>Clear all bookmarks</h2>
<p>The program asks before it removes every bookmark of the main menu's "Bookmarks" menu. The pages themselves are not touched.</p>
<p>"Yes" removes all bookmarks, "No" keeps them. A single bookmark is removed in the bookmarks dialog instead.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
