<h2>League News</h2>
<p>This page shows its contents on tabs along its top. Each tab has a help page of its own:</p>
<h3>See also</h3>
<ul><li><a href="help_league_news_page.news.html">News</a></li><li><a href="help_league_news_page.events.html">Events</a></li><li><a href="help_league_news_page.reports.html">Reports</a></li><li><a href="help_index.html">Help Index</a></li></ul>
