<!DOCTYPE html>
<html>
<head>
[%HEAD_BITS]
<title>[%LEAGUE_NAME] - [%TITLE]</title>
</head>
<body>
<a name="top"></a>
<table class="titlebar" width="100%" bgcolor="[%LEAGUE_BG_COLOR]" style="color:[%LEAGUE_FG_COLOR]"><tr>
<td><span class="league">[%LEAGUE_NAME]</span><br><span class="title">[%TITLE]</span></td>
</tr></table>
[%PAGE_HEADER_WIDE]
<h1>[%TITLE]</h1>
[%HISTORY_MENU]
<table class="menu" width="100%"><tr><td>[%MENU]</td></tr></table>
<table class="block" width="100%"><tr><td>[%NEWS]</td></tr></table>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
