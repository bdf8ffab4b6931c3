<h2>Player Page: RVX Player Page</h2>
<p>The "RVX Player Page" tab shows the player's page of the league's report site in the page's own browser: his ratings, statistics, contract and history as the report site writes them.</p>
<p>Links in the page open the pages they name; the browser's Back and Forward return to pages seen before.</p>
<p>The tabs choose what the player page shows; the player's action menu offers the moves you may make with him.</p>
<h3>See also</h3>
<ul><li><a href="help_player_page.profile.html">Player profile</a></li><li><a href="help_index.html">Help Index</a></li></ul>
