<table class="header" width="100%"><tr><td>
<a href="../leagues/league_[%LEAGUE_ID]_home.html">[%LEAGUE_ABBR] Home</a>
<a href="../leagues/league_[%LEAGUE_ID]_standings.html">Standings</a>
<a href="../leagues/league_[%LEAGUE_ID]_stats.html">Statistics</a>
<a href="../leagues/league_[%LEAGUE_ID]_teams.html">Teams</a>
<a href="league_[%LEAGUE_ID]_index.html">History</a>
<a href="index.html">All Leagues</a>
</td></tr></table>
