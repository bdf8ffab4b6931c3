<tr class="[%CLASS]"><td class="l">[%CATEGORY]</td><td class="l"><a href="../players/player_[%PLAYER_ID].html">[%PLAYER_NAME]</a></td><td>[%THEVALUE]</td></tr>
