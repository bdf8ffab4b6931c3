<h2>League History</h2>
<p>This page shows its contents on tabs along its top. Each tab has a help page of its own:</p>
<h3>See also</h3>
<ul><li><a href="help_league_history_page.history.html">History</a></li><li><a href="help_league_history_page.hof.html">Hof</a></li><li><a href="help_league_history_page.hof_pitchers.html">Hof Pitchers</a></li><li><a href="help_league_history_page.retired.html">Retired</a></li><li><a href="help_league_history_page.champions.html">Champions</a></li><li><a href="help_league_history_page.milestone_watch.html">Milestone Watch</a></li><li><a href="help_league_history_page.retired_active_players.html">Retired Active Players</a></li><li><a href="help_index.html">Help Index</a></li></ul>
