<!DOCTYPE html>
<html>
<head>
[%HEAD_BITS]
<title>[%LEAGUE_NAME] - [%TITLE]</title>
</head>
<body>
<a name="top"></a>
<table class="titlebar" style="color:[%LEAGUE_FG_COLOR];background-color:[%LEAGUE_BG_COLOR]"><tr>
<td><div class="league">[%LEAGUE_NAME]</div><div class="title">[%TITLE]</div></td>
<td class="date">[%DATE]</td>
</tr></table>
[%PAGE_HEADER_WIDE]
[%BOX_SCORE_LINK]
<table class="data log">