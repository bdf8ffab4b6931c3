<!DOCTYPE html>
<html>
<head>
[%HEAD_BITS]
<title>[%TEAM_NAME] - [%TITLE]</title>
</head>
<body>
<a name="top"></a>
<table class="titlebar" width="100%" bgcolor="[%TEAM_BG_COLOR]" style="color:[%TEAM_FG_COLOR]"><tr>
<td width="1"><a href="../teams/team_[%TEAM_ID].html"><img src="[%TEAM_LOGO]" alt="" width="50" height="50"></a></td>
<td><span class="league">[%TEAM_NAME]</span><br><span class="title">[%TITLE]</span></td>
<td class="date">[%DATE]</td>
</tr></table>
[%PAGE_HEADER_WIDE]
<h1>[%TITLE]</h1>
<a name="Pitcher"></a>
[%Fielding_Pitcher]
<a name="Catcher"></a>
[%Fielding_Catcher]
<a name="First_Base"></a>
[%Fielding_First_Base]
<a name="Second_Base"></a>
[%Fielding_Second_Base]
<a name="Third_Base"></a>
[%Fielding_Third_Base]
<a name="Shortstop"></a>
[%Fielding_Shortstop]
<a name="Leftfield"></a>
[%Fielding_Leftfield]
<a name="Centerfield"></a>
[%Fielding_Centerfield]
<a name="Rightfield"></a>
[%Fielding_Rightfield]
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
