<tr class="[%CLASS]"><td class="l">[%Player_Name1]</td><td class="l">[%Player_Name2]</td><td class="l">[%Player_Name3]</td></tr>
