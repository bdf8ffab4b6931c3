<table class="box" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="boxtitle" colspan="3">[%Title]</td></tr>
<tr class="[%CLASS1]"><td class="l"><a class="[%LINKCLASS1]" href="../players/player_[%Player_ID1].html">[%Player_Name1]</a></td><td class="l">[%Team_Name1]</td><td>[%Value1]</td></tr>
<tr class="[%CLASS2]"><td class="l"><a class="[%LINKCLASS2]" href="../players/player_[%Player_ID2].html">[%Player_Name2]</a></td><td class="l">[%Team_Name2]</td><td>[%Value2]</td></tr>
<tr class="[%CLASS3]"><td class="l"><a class="[%LINKCLASS3]" href="../players/player_[%Player_ID3].html">[%Player_Name3]</a></td><td class="l">[%Team_Name3]</td><td>[%Value3]</td></tr>
<tr class="[%CLASS4]"><td class="l"><a class="[%LINKCLASS4]" href="../players/player_[%Player_ID4].html">[%Player_Name4]</a></td><td class="l">[%Team_Name4]</td><td>[%Value4]</td></tr>
<tr class="[%CLASS5]"><td class="l"><a class="[%LINKCLASS5]" href="../players/player_[%Player_ID5].html">[%Player_Name5]</a></td><td class="l">[%Team_Name5]</td><td>[%Value5]</td></tr>
</table>
