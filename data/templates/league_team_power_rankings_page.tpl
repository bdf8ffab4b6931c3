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
<h1>[%TITLE]</h1>
<table class="data">
<tr class="hd"><td>Rank (Last Week)</td><td>+/-</td><td class="l">Team</td><td>Points</td><td>Record</td><td>PCT</td><td>AVG</td><td>ERA</td><td>Pyt.Rec</td><td>Diff</td></tr>
[%LINES]
</table>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
