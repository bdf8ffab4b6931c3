<h2>League Home Page</h2>
<p>A league's home page in the report site.</p>
<p>Links on the page open the pages they name; the browser's Back returns.</p>
<h3>See also</h3>
<ul><li><a href="help_browser_page.html">The report browser</a></li></ul>
