<tr class="[%CLASS]"><td>[%Rank]</td><td class="l"><a href="../teams/team_[%Team_ID].html">[%Team_Name]</a></td><td>[%Points]</td><td>[%Top5Prospects]</td></tr>
