<table class="titlebar" style="color:[%LEAGUE_FG_COLOR];background-color:[%LEAGUE_BG_COLOR]"><tr>
<td width="1">[%LEAGUE_LOGO_TEMPLATE]</td>
<td><div class="league">[%LEAGUE_NAME]</div><div class="title">[%TITLE]</div></td>
<td class="date">[%DATE]</td>
</tr></table>