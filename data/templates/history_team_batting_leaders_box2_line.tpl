<tr class="[%CLASS]"><td>[%Rank]</td><td class="l"><a href="../players/player_[%Player_ID].html">[%Player_Name]</a></td><td>[%PA]</td><td>[%AVG]</td></tr>
