<tr><td width="33%">[%TEAM_1]</td><td width="33%">[%TEAM_2]</td><td width="33%">[%TEAM_3]</td></tr>
