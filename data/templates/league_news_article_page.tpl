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
<table class="article" width="100%" cellspacing="0" cellpadding="4">
<tr><td width="1" valign="top"><img src="[%IMAGE]" alt="" width="90" height="135"></td>
<td class="l" valign="top"><span class="date">[%DATE]</span>
<h1>[%TITLE]</h1>
<p>[%ARTICLE]</p>
<a href="../leagues/league_[%LEAGUE_ID]_news.html">[%LEAGUE_NAME] News</a></td></tr>
</table>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
