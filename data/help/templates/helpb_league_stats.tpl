<h2>League Statistics Page</h2>
<p>The leaders of a league in the main batting and pitching statistics.</p>
<p>Links on the page open the pages they name; the browser's Back returns.</p>
<h3>See also</h3>
<ul><li><a href="help_browser_page.html">The report browser</a></li></ul>
