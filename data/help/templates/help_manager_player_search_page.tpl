<h2>Player Search</h2>
<p>This page shows its contents on tabs along its top. Each tab has a help page of its own:</p>
<h3>See also</h3>
<ul><li><a href="help_manager_player_search_page.search_search.html">Search Search</a></li><li><a href="help_manager_player_search_page.search_shortlist.html">Search Shortlist</a></li><li><a href="help_index.html">Help Index</a></li></ul>
