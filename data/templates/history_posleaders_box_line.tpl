<tr class="[%CLASS]"><td class="l"><a class="[%LINKCLASS]" href="../players/player_[%Player_ID].html">[%Player_Name]</a></td><td class="l">[%Team_Name]</td><td class="[%Bold]">[%Value]</td></tr>
