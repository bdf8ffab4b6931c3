<table class="data scoreboard">
<tr><th class="l" colspan="[%NUMBER_OF_COLUMNS]">[%DATE]</th></tr>
<tr><th class="l">Team</th>[%COLUMNS_TITLES]<th>R</th><th>H</th><th>E</th></tr>
<tr><td class="l">[%LOGO_VISITOR_TEAM]<a href="../teams/team_[%TEAMIDVISITOR].html">[%NAME_VISITOR_TEAM]</a></td>[%COLUMNS_VISITOR_TEAM]<td class="rhe">[%VISITOR_R]</td><td class="rhe">[%VISITOR_H]</td><td class="rhe">[%VISITOR_E]</td></tr>
<tr><td class="l">[%LOGO_HOME_TEAM]<a href="../teams/team_[%TEAMIDHOME].html">[%NAME_HOME_TEAM]</a></td>[%COLUMNS_HOME_TEAM]<td class="rhe">[%HOME_R]</td><td class="rhe">[%HOME_H]</td><td class="rhe">[%HOME_E]</td></tr>
</table>