<table class="titlebar" width="100%" bgcolor="[%LEAGUE_BG_COLOR]" style="color:[%LEAGUE_FG_COLOR]"><tr>
<td width="1">[%LEAGUE_LOGO_TEMPLATE]</td>
<td><span class="league">[%LEAGUE_NAME]</span><br><span class="title">[%TITLE]</span></td>
<td class="date">[%DATE]</td>
</tr></table>