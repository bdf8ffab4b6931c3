<tr class="[%CLASS]"><td class="l"><a href="../players/player_[%PLAYER_ID].html">[%PLAYER_NAME]</a></td><td>[%DATE]</td><td class="[%ALIGN]">[%VALUE]</td></tr>
