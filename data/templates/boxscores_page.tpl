<!DOCTYPE html>
<html>
<head>
[%HEAD_BITS]
<title>[%Title]</title>
</head>
<body>
<a name="top"></a>
[%LEAGUE_TITLE_BAR]
<div class="header">
<a href="../leagues/league_[%LEAGUE_ID]_home.html">[%LEAGUE_ABBR] Home</a>
<a href="../leagues/league_[%LEAGUE_ID]_scores.html">Scores</a>
<a href="../leagues/league_[%LEAGUE_ID]_standings.html">Standings</a>
<a href="../game_logs/log_[%GAME_ID].html">Game Log</a>
</div>
<h2>[%Subtitle]</h2>
[%Scoreboard]
<!--RECAP_START-->[%RECAP]<!--RECAP_END-->
<table class="columns"><tr>
<td>[%Linescores_Batting_Visiting_Team]<div class="notes">[%Summary_Batting_Visiting_Team]</div></td>
<td>[%Linescores_Batting_Home_Team]<div class="notes">[%Summary_Batting_Home_Team]</div></td>
</tr><tr>
<td>[%Linescores_Pitching_Visiting_Team]<div class="notes">[%Summary_Pitching_Visiting_Team]</div></td>
<td>[%Linescores_Pitching_Home_Team]<div class="notes">[%Summary_Pitching_Home_Team]</div></td>
</tr></table>
<div class="notes">[%Game_Notes]</div>
<div class="bottomline">Generated on [%VERSION]</div>
</body>
</html>