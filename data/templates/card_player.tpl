<!DOCTYPE html>
<html>
<head>
[%HEAD_BITS]
<title>[%NAME] - [%TITLE]</title>
</head>
<body>
<a name="top"></a>
<table class="card" width="100%" cellspacing="0" cellpadding="4">
<tr><td class="boxtitle" colspan="2" data-team="[%Team_ID]" bgcolor="[%TEAM_BG_COLOR]" style="color:[%TEAM_FG_COLOR]"><img src="[%TEAM_LOGO]" alt="" width="30" height="30"> [%TEAM_NAME_NICK]</td></tr>
<tr><td width="1" valign="top"><img src="[%PICTURE_FILE_NAME]" alt="" width="90" height="135"></td>
<td class="l" valign="top"><span class="b">[%NAME_NICK]</span><br><span class="subtitle">[%TITLE]</span><br>Age [%AGE], born [%BORN]</td></tr>
</table>
[%CAREER_STATS_HEADER]
[%CAREER_STATS_LINES]
[%CAREER_STATS_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
