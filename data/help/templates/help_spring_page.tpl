<h2>Spring Training</h2>
<p>This page shows its contents on tabs along its top. Each tab has a help page of its own:</p>
<h3>See also</h3>
<ul><li><a href="help_spring_page.standings.html">Standings</a></li><li><a href="help_spring_page.player_stats_batting.html">Player Stats Batting</a></li><li><a href="help_spring_page.player_stats_pitching.html">Player Stats Pitching</a></li><li><a href="help_spring_page.player_stats_sortable.html">Player Stats Sortable</a></li><li><a href="help_index.html">Help Index</a></li></ul>
