<h2>Players by Letter</h2>
<p>The players of a league whose last name begins with the letter chosen.</p>
<p>Links on the page open the pages they name; the browser's Back returns.</p>
<h3>See also</h3>
<ul><li><a href="help_browser_page.html">The report browser</a></li></ul>
