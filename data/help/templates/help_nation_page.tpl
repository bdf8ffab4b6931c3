<h2>Nation</h2>
<p>This page shows its contents on tabs along its top. Each tab has a help page of its own:</p>
<h3>See also</h3>
<ul><li><a href="help_nation_page.overview.html">Overview</a></li><li><a href="help_nation_page.players.html">Players</a></li><li><a href="help_nation_page.coaches.html">Coaches</a></li><li><a href="help_index.html">Help Index</a></li></ul>
