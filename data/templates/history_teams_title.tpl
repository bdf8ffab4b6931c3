<table class="titlebar" width="100%" bgcolor="[%TEAM_BG_COLOR]" style="color:[%TEAM_FG_COLOR]"><tr>
<td width="1"><img src="[%TEAM_LOGO]" alt="" width="50" height="50"></td>
<td style="color:[%TEAM_FG_COLOR]"><span class="league">[%Text1]</span><br><span class="title">[%Text2]</span></td>
</tr></table>
