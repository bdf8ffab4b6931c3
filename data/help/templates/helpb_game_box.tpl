<h2>Box Score</h2>
<p>The box score of a game: each team's batting and pitching lines.</p>
<p>Links on the page open the pages they name; the browser's Back returns.</p>
<h3>See also</h3>
<ul><li><a href="help_browser_page.html">The report browser</a></li></ul>
