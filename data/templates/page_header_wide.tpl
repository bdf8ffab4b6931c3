<table class="header" width="100%"><tr><td>
<a href="../leagues/league_[%LEAGUE_ID]_home.html">[%LEAGUE_ABBR] Home</a>
<a href="../leagues/league_[%LEAGUE_ID]_standings.html">Standings</a>
<a href="../leagues/league_[%LEAGUE_ID]_scores.html">Scores</a>
<a href="../leagues/league_[%LEAGUE_ID]_stats.html">Statistics</a>
<a href="../leagues/league_[%LEAGUE_ID]_teams.html">Teams</a>
<a href="../leagues/league_[%LEAGUE_ID]_injuries_report.html">Injuries</a>
</td></tr></table>