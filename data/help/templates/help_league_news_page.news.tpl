<h2>League News: News</h2>
<p>The "League News" tab: the league's news stories, newest first, with their date. A click on a story shows it in full below the list; "Filter: " narrows the list to one kind of story. The commissioner may write stories of his own with "Write / Edit News".</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
