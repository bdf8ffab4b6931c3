<tr class="[%CLASS]"><td>[%RANK]</td><td class="l"><a href="../teams/team_[%TEAM_ID].html">[%TEAM_NAME]</a></td><td>[%VALUE]</td></tr>
