<tr class="line[%LINE]"><td class="l"><a href="../teams/team_[%Team_ID].html">[%Team_Name]</a></td><td>[%RECORD]</td></tr>
