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
<td class="date">[%DATE]</td>
</tr></table>
[%PAGE_HEADER_WIDE]
<h1>[%TITLE]</h1>
<table class="data" width="100%" cellspacing="0" cellpadding="2">
<tr class="hd"><td class="hsn">#</td><td class="hsc">Team</td><td class="hsn">Points</td><td class="hsn">Top5Prospects</td></tr>
[%SYSTEMS]
</table>
<table class="block" width="100%"><tr><td>[%STANDINGS]</td></tr></table>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
