<h2>League Scores Page</h2>
<p>The scores of a day's games, with links to their box scores.</p>
<p>Links on the page open the pages they name; the browser's Back returns.</p>
<h3>See also</h3>
<ul><li><a href="help_browser_page.html">The report browser</a></li></ul>
