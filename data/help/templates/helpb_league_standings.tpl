<h2>League Standings Page</h2>
<p>The standings of a league by division: wins, losses, winning percentage and games behind.</p>
<p>Links on the page open the pages they name; the browser's Back returns.</p>
<h3>See also</h3>
<ul><li><a href="help_browser_page.html">The report browser</a></li></ul>
