<tr class="[%CLASS]"><td>[%Rank]</td><td class="l"><a href="../teams/team_[%Team_ID].html">[%Team_Name]</a></td><td>[%W]</td><td>[%L]</td><td>[%PCT]</td><td>[%GB]</td></tr>
