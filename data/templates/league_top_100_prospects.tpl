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
<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="h2" colspan="14">Batters</td></tr>
<tr class="hd"><td class="hsn">#</td><td class="hsc">Player</td><td class="hsc">Team</td><td class="hsn">Age</td><td class="hsp">Pos</td><td class="hsn">Contact</td><td class="hsn">Power</td><td class="hsn">Eye</td><td class="hsn">Speed</td><td class="hsn">Defense</td><td class="hsc">Level</td><td class="hsn">AVG</td><td class="hsn">HR</td><td class="hsn">RBI</td></tr>
[%LINES_BATTERS]
</table>
<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="h2" colspan="15">Pitchers</td></tr>
<tr class="hd"><td class="hsn">#</td><td class="hsc">Player</td><td class="hsc">Team</td><td class="hsn">Age</td><td class="hsp">Role</td><td class="hsn">Stuff</td><td class="hsn">Control</td><td class="hsn">Movement</td><td class="hsc">Level</td><td class="hsc">Rec</td><td class="hsn">ERA</td><td class="hsn">IP</td><td class="hsn">HA</td><td class="hsn">BB</td><td class="hsn">K</td></tr>
[%LINES_PITCHERS]
</table>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
