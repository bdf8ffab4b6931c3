<table class="game" width="100%" cellspacing="0" cellpadding="1">
<tr class="hd"><td width="1"></td><td class="l">Final</td><td>[%INNING_T_1]</td><td>[%INNING_T_2]</td><td>[%INNING_T_3]</td><td>[%INNING_T_4]</td><td>[%INNING_T_5]</td><td>[%INNING_T_6]</td><td>[%INNING_T_7]</td><td>[%INNING_T_8]</td><td>[%INNING_T_9]</td><td>[%INNING_T_10]</td><td>[%INNING_T_11]</td><td>[%INNING_T_12]</td><td>[%INNING_T_13]</td><td>[%INNING_T_R]</td><td>[%INNING_T_H]</td><td>[%INNING_T_E]</td></tr>
<tr><td><img src="[%TEAM_LOGO_AWAY]" alt="" width="20" height="20"></td>[%INNING_LINE1_AWAY_TEAM]</tr>
<tr><td><img src="[%TEAM_LOGO_HOME]" alt="" width="20" height="20"></td>[%INNING_LINE1_HOME_TEAM]</tr>
<tr><td colspan="18">[%GAME_NOTES]</td></tr>
</table>
