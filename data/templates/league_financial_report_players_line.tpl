<tr class="[%CLASS]"><td>[%RANK]</td><td class="l"><a href="../players/player_[%PLAYER_ID].html">[%PLAYER_NAME]</a></td><td class="l">[%TEAM_NAME]</td><td>[%VALUE]</td></tr>
