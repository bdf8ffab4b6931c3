<!DOCTYPE html>
<html>
<head>
[%HEAD_BITS]
<title>[%COACH_NAME] - [%TITLE]</title>
</head>
<body>
<a name="top"></a>
[%PAGE_HEADER_WIDE]
<h1>[%TITLE]</h1>
<span class="subtitle">[%SUBTITLE]</span>
<table class="personal" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="boxtitle" colspan="2">[%TEAM_NAME] ([%LEAGUENAME])</td></tr>
<tr><td width="1" valign="top"><img src="[%COACHPHOTO]" alt="" width="90" height="135"><br><img src="[%TEAMLOGO]" alt="" width="50" height="50"></td>
<td valign="top"><table class="data" width="100%" cellspacing="0" cellpadding="1">
<tr><td class="l b">Name</td><td class="l"><a href="../coaches/coach_[%COACH_ID].html">[%FirstName] [%LastName]</a></td></tr>
<tr class="g"><td class="l b">Nickname</td><td class="l">[%Nickname]</td></tr>
<tr class=""><td class="l b">Team</td><td class="l">[%TEAMNAME]</td></tr>
<tr class="g"><td class="l b">Nickname of team</td><td class="l">[%TEAMNICK]</td></tr>
<tr class=""><td class="l b">Occupation</td><td class="l">[%NormalOccupation]</td></tr>
<tr class="g"><td class="l b">Age</td><td class="l">[%Age]</td></tr>
<tr class=""><td class="l b">Born</td><td class="l">[%DOB]</td></tr>
<tr class="g"><td class="l b">Born in</td><td class="l">[%BornIn]</td></tr>
<tr class=""><td class="l b">Nationality</td><td class="l">[%Nationality]</td></tr>
<tr class="g"><td class="l b">Height</td><td class="l">[%Height]</td></tr>
<tr class=""><td class="l b">Weight</td><td class="l">[%Weight]</td></tr>
<tr class="g"><td class="l b">Salary</td><td class="l">[%Salary]</td></tr>
<tr class=""><td class="l b">Contract</td><td class="l">[%DurationLeft]</td></tr>
<tr class="g"><td class="l b">Handle rookies</td><td class="l">[%HandleRookies]</td></tr>
<tr class=""><td class="l b">Handle veterans</td><td class="l">[%HandleVeterans]</td></tr>
<tr class="g"><td class="l b">Handle players</td><td class="l">[%HandlePlayers]</td></tr>
<tr class=""><td class="l b">Teach hitting</td><td class="l">[%TeachHitting]</td></tr>
<tr class="g"><td class="l b">Teach pitching</td><td class="l">[%TeachPitching]</td></tr>
<tr class=""><td class="l b">Teach fielding</td><td class="l">[%TeachFielding]</td></tr>
<tr class="g"><td class="l b">Scout major leagues</td><td class="l">[%ScoutMajor]</td></tr>
<tr class=""><td class="l b">Scout minor leagues</td><td class="l">[%ScoutMinor]</td></tr>
<tr class="g"><td class="l b">Scout international</td><td class="l">[%ScoutInternational]</td></tr>
<tr class=""><td class="l b">Scout amateurs</td><td class="l">[%ScoutAmateur]</td></tr>
<tr class="g"><td class="l b">Scouting preference</td><td class="l">[%ScoutPreference]</td></tr>
<tr class=""><td class="l b">Heal arms</td><td class="l">[%HealArms]</td></tr>
<tr class="g"><td class="l b">Heal legs</td><td class="l">[%HealLegs]</td></tr>
<tr class=""><td class="l b">Heal back</td><td class="l">[%HealBack]</td></tr>
<tr class="g"><td class="l b">Heal other</td><td class="l">[%HealOther]</td></tr>
<tr class=""><td class="l b">Fatigue recovery</td><td class="l">[%FatigueRecovery]</td></tr>
</table></td></tr>
</table>
<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="h2" colspan="9">Managing History</td></tr>
<tr class="hd"><td class="hsn">Year</td><td class="hsc">League</td><td class="hsc">Team</td><td class="hsn">G</td><td class="hsn">W</td><td class="hsn">L</td><td class="hsn">PCT</td><td class="hsn">Finish</td><td class="hsc">Postseason</td></tr>
[%ManagingHistory]
</table>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
