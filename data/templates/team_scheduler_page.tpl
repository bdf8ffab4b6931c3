<!DOCTYPE html>
<html>
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
</head>
<body>
<a name="top"></a>
<table class="titlebar" width="100%" bgcolor="[%TEAM_BG_COLOR]" style="color:[%TEAM_FG_COLOR]"><tr>
<td width="1"><a href="../teams/team_[%TEAM_ID].html"><img src="[%TEAM_LOGO]" alt="" width="50" height="50"></a></td>
<td><span class="league">[%TEAM_NAME]</span><br><span class="title">[%TITLE]</span></td>
<td class="date">[%DATE]</td>
</tr></table>
[%PAGE_HEADER_WIDE]
<h1>[%TITLE]</h1>
<table class="menu" width="100%"><tr><td>[%LINKS]</td></tr></table>
<table class="calendar" width="100%" cellspacing="0" cellpadding="2">
<tr class="hd"><td width="14%">Sun</td><td width="14%">Mon</td><td width="14%">Tue</td><td width="14%">Wed</td><td width="14%">Thu</td><td width="14%">Fri</td><td width="14%">Sat</td></tr>
[%LINE_1]
[%LINE_2]
[%LINE_3]
[%LINE_4]
[%LINE_5]
[%LINE_6]
</table>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
