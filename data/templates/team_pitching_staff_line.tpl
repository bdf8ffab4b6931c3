<tr class="[%CLASS]"><td class="l"><a href="../players/player_[%Player_ID].html">[%Player_Name]</a></td><td>[%Role]</td><td>[%Throws]</td><td>[%W]</td><td>[%L]</td><td>[%SV]</td><td>[%ERA]</td></tr>
