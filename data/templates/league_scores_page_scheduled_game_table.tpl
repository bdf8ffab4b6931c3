<table class="game" width="100%" cellspacing="0" cellpadding="1">
<tr class="hd"><td colspan="3">[%GAME_TIME]</td></tr>
<tr><td width="1"><img src="[%TEAM_LOGO_AWAY]" alt="" width="20" height="20"></td><td class="l">[%TEAM_NAME_AWAY]</td><td>[%TEAM_STATS_AWAY]</td></tr>
<tr><td><img src="[%TEAM_LOGO_HOME]" alt="" width="20" height="20"></td><td class="l">[%TEAM_NAME_HOME]</td><td>[%TEAM_STATS_HOME]</td></tr>
<tr><td colspan="3">[%GAME_NOTES]</td></tr>
</table>
