<!DOCTYPE html>
<html>
<head>
[%HEAD_BITS]
<title>[%Title]</title>
</head>
<body>
<a name="top"></a>
[%LEAGUE_TITLE_BAR]
<table class="header" width="100%"><tr><td>
<a href="../leagues/league_[%LEAGUE_ID]_home.html">[%LEAGUE_ABBR] Home</a>
<a href="../leagues/league_[%LEAGUE_ID]_scores.html">Scores</a>
<a href="../leagues/league_[%LEAGUE_ID]_standings.html">Standings</a>
<a href="../game_logs/log_[%GAME_ID].html">Game Log</a>
</td></tr></table>
<h2>[%Subtitle]</h2>
[%Scoreboard]
<!--RECAP_START-->[%RECAP]<!--RECAP_END-->
<table class="columns" width="100%"><tr>
<td>[%Linescores_Batting_Visiting_Team]<table class="notes" width="100%"><tr><td>[%Summary_Batting_Visiting_Team]</td></tr></table></td>
<td>[%Linescores_Batting_Home_Team]<table class="notes" width="100%"><tr><td>[%Summary_Batting_Home_Team]</td></tr></table></td>
</tr><tr>
<td>[%Linescores_Pitching_Visiting_Team]<table class="notes" width="100%"><tr><td>[%Summary_Pitching_Visiting_Team]</td></tr></table></td>
<td>[%Linescores_Pitching_Home_Team]<table class="notes" width="100%"><tr><td>[%Summary_Pitching_Home_Team]</td></tr></table></td>
</tr></table>
<table class="notes" width="100%"><tr><td>[%Game_Notes]</td></tr></table>
<table class="bottomline" width="100%"><tr><td>Generated on [%VERSION]</td></tr></table>
</body>
</html>