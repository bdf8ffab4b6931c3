<tr class="[%CLASS]"><td>[%RANK]</td><td class="l"><a href="../players/player_[%PLAYER_ID].html">[%PLAYER_NAME]</a></td><td>[%VALUE]</td><td>[%YEAR]</td></tr>
