<h2>Batting Register by Letter</h2>
<p>The batting register of a league's history by letter.</p>
<p>Links on the page open the pages they name; the browser's Back returns.</p>
<h3>See also</h3>
<ul><li><a href="help_browser_page.html">The report browser</a></li></ul>
