<table class="block" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="boxtitle" bgcolor="[%TEAM_BG_COLOR]" style="color:[%TEAM_FG_COLOR]"><img src="[%TEAM_LOGO]" alt="" width="20" height="20"> <a href="../teams/team_[%TEAM_ID].html">[%TEAM_NAME]</a> ([%LEVEL], <a href="../leagues/league_[%LEAGUE_ID]_home.html">[%LEAGUE]</a>) [%RECORD]</td></tr>
<tr><td>
<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="h2" colspan="13">Batters</td></tr>
<tr class="hd"><td class="hsc">Player</td><td class="hsc">Team</td><td class="hsn">Age</td><td class="hsp">Pos</td><td class="hsn">Contact</td><td class="hsn">Power</td><td class="hsn">Eye</td><td class="hsn">Speed</td><td class="hsn">Defense</td><td class="hsn">AVG</td><td class="hsn">HR</td><td class="hsn">RBI</td><td class="hsc">Suggestion</td></tr>
[%LINES_BATTERS]
</table>
