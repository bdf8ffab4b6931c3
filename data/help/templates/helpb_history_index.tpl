<h2>History Home Page</h2>
<p>The start page of the history section: every league's history, its champions, records and Hall of Fame.</p>
<p>Links on the page open the pages they name; the browser's Back returns.</p>
<h3>See also</h3>
<ul><li><a href="help_browser_page.html">The report browser</a></li></ul>
