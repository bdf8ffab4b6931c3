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
<tr><td width="1" valign="top"><img src="[%MANAGERPHOTO]" alt="" width="90" height="135"><br><img src="[%TEAMLOGO]" alt="" width="50" height="50"></td>
<td valign="top"><table class="data" width="100%" cellspacing="0" cellpadding="1">
<tr><td class="l b">Name</td><td class="l"><a href="../coaches/human_manager_[%COACH_ID].html">[%FirstName] [%LastName]</a></td></tr>
<tr class="g"><td class="l b">Nickname</td><td class="l">[%Nickname]</td></tr>
<tr class=""><td class="l b">Team</td><td class="l">[%TEAMNAME]</td></tr>
<tr class="g"><td class="l b">Nickname of team</td><td class="l">[%TEAMNICK]</td></tr>
<tr class=""><td class="l b">Age</td><td class="l">[%Age]</td></tr>
<tr class="g"><td class="l b">Nationality</td><td class="l">[%Nationality]</td></tr>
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
