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
<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr class="hd"><td class="hsp">Pos</td><td class="hsc">Coach</td><td class="hsn">Age</td><td class="hsn">Experience</td></tr>
[%LINES]
</table>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
