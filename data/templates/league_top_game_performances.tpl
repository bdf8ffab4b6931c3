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
<tr><td class="h2" colspan="13">Batters</td></tr>
<tr class="hd"><td class="hsn">#</td><td class="hsc">Player</td><td class="hsc">Team</td><td class="hsc">Opponent</td><td class="hsd">Date</td><td class="hsn">AB</td><td class="hsn">R</td><td class="hsn">H</td><td class="hsn">RBI</td><td class="hsn">HR</td><td class="hsn">BB</td><td class="hsn">Score</td><td class="hsn">Box</td></tr>
[%LINES_BATTERS]
</table>
<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="h2" colspan="13">Pitchers</td></tr>
<tr class="hd"><td class="hsn">#</td><td class="hsc">Player</td><td class="hsc">Team</td><td class="hsc">Opponent</td><td class="hsd">Date</td><td class="hsn">IP</td><td class="hsn">HA</td><td class="hsn">R</td><td class="hsn">ER</td><td class="hsn">BB</td><td class="hsn">K</td><td class="hsn">Score</td><td class="hsn">Box</td></tr>
[%LINES_PITCHERS]
</table>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
