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
[%BOX_SCORE_LINK]
<table class="data log">