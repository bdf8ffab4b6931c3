<h2>Credits</h2>
<p>This page shows its contents on tabs along its top. Each tab has a help page of its own:</p>
<h3>See also</h3>
<ul><li><a href="help_game_credits_page.overview.html">Overview</a></li><li><a href="help_game_credits_page.special.html">Special</a></li><li><a href="help_index.html">Help Index</a></li></ul>
