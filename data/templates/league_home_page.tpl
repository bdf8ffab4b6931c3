<!DOCTYPE html>
<html>
<head>
[%HEAD_BITS]
<title>[%LEAGUE_NAME] - [%TITLE]</title>
</head>
<body>
<a name="top"></a>
[%LEAGUE_TITLE_BAR]
[%PAGE_HEADER_WIDE]
<table class="home" width="100%" cellspacing="4" cellpadding="0"><tr>
<td width="70%" valign="top">
[%BREAKING_NEWS_START]
[%BREAKING_NEWS]
[%BREAKING_NEWS_END]
<table class="leaders" width="100%" cellspacing="4"><tr><td width="33%">[%LEADER1]</td><td width="33%">[%LEADER2]</td><td width="33%">[%LEADER3]</td></tr>
<tr><td width="33%">[%LEADER4]</td><td width="33%">[%LEADER5]</td><td width="33%">[%LEADER6]</td></tr></table>
[%YESTERDAYS_GAMES]
[%TODAYS_GAMES]
</td>
<td width="30%" valign="top">
[%BOX_1]
[%BOX_2]
[%BOX_3]
[%BOX_4]
</td>
</tr></table>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
