<table class="data scoreboard">
<tr class="hd"><td class="l" colspan="[%NUMBER_OF_COLUMNS]">[%DATE]</td></tr>
<tr class="hd"><td class="l">Team</td>[%COLUMNS_TITLES]<td>R</td><td>H</td><td>E</td></tr>
<tr><td class="l">[%LOGO_VISITOR_TEAM]<a href="../teams/team_[%TEAMIDVISITOR].html">[%NAME_VISITOR_TEAM]</a></td>[%COLUMNS_VISITOR_TEAM]<td class="rhe">[%VISITOR_R]</td><td class="rhe">[%VISITOR_H]</td><td class="rhe">[%VISITOR_E]</td></tr>
<tr><td class="l">[%LOGO_HOME_TEAM]<a href="../teams/team_[%TEAMIDHOME].html">[%NAME_HOME_TEAM]</a></td>[%COLUMNS_HOME_TEAM]<td class="rhe">[%HOME_R]</td><td class="rhe">[%HOME_H]</td><td class="rhe">[%HOME_E]</td></tr>
</table>