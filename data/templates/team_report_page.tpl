<!DOCTYPE html>
<html>
<head>
[%HEAD_BITS]
<title>[%TEAM_NAME] - [%TITLE]</title>
</head>
<body>
<a name="top"></a>
<table class="titlebar" width="100%" bgcolor="[%TEAM_BG_COLOR]" style="color:[%TEAM_FG_COLOR]"><tr>
<td width="1"><a href="../teams/team_[%TEAM_ID].html"><img src="[%TEAM_LOGO]" alt="" width="50" height="50"></a></td>
<td><span class="league">[%TEAM_NAME]</span><br><span class="title">[%TITLE]</span></td>
<td class="date">[%DATE]</td>
</tr></table>
[%PAGE_HEADER_WIDE]
<table class="home" width="100%" cellspacing="4" cellpadding="0"><tr>
<td width="70%" valign="top">
[%BREAKING_NEWS_START]
[%BREAKING_NEWS]
[%BREAKING_NEWS_END]
<table class="leaders" width="100%" cellspacing="4"><tr><td width="33%">[%LEADER1]</td><td width="33%">[%LEADER2]</td><td width="33%">[%LEADER3]</td></tr>
<tr><td width="33%">[%LEADER4]</td><td width="33%">[%LEADER5]</td><td width="33%">[%LEADER6]</td></tr></table>
[%INJURIES]
[%LINEUPS_OVERVIEW]
[%PITCHING_STAFF]
</td>
<td width="30%" valign="top">
[%BOX_1]
[%BOX_2]
[%BOX_3]
[%BOX_4]
[%BOX_5]
[%BOX_6]
[%BOX_7]
</td>
</tr></table>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
