<h2>Report Site Home Page</h2>
<p>The home page of the league's report site, with links to every league, its standings, statistics and news.</p>
<p>Links on the page open the pages they name; the browser's Back returns.</p>
<h3>See also</h3>
<ul><li><a href="help_browser_page.html">The report browser</a></li></ul>
