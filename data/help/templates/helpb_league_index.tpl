<h2>League History Index</h2>
<p>A league's history year by year: each season's sub-league champions and league totals, with links to its leaders, awards, accomplishments, Hall of Fame, teams and managers.</p>
<p>Links on the page open the pages they name; the browser's Back returns.</p>
<h3>See also</h3>
<ul><li><a href="help_browser_page.html">The report browser</a></li></ul>
