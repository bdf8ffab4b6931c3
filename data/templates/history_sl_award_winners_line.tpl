<tr class="[%CLASS]"><td class="l">[%Title]</td><td class="l"><a href="../players/player_[%Player_ID].html">[%Player_Name]</a></td><td class="l">[%Team_Name]</td><td class="l">[%Text]</td></tr>
