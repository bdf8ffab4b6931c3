<h2>Team Roster Page</h2>
<p>The players of a team with their positions and statistics.</p>
<p>Links on the page open the pages they name; the browser's Back returns.</p>
<h3>See also</h3>
<ul><li><a href="help_browser_page.html">The report browser</a></li></ul>
