<table class="box" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="boxtitle" colspan="3">[%Title]</td></tr>
<tr><td class="[%CLASS1]"><a class="[%LINKCLASS1]" href="../players/player_[%Player_ID1].html">[%Player_Name1]</a></td><td>[%Team_Name1]</td><td class="[%CLASS1]">[%Value1]</td></tr>
<tr><td class="[%CLASS2]"><a class="[%LINKCLASS2]" href="../players/player_[%Player_ID2].html">[%Player_Name2]</a></td><td>[%Team_Name2]</td><td class="[%CLASS2]">[%Value2]</td></tr>
<tr><td class="[%CLASS3]"><a class="[%LINKCLASS3]" href="../players/player_[%Player_ID3].html">[%Player_Name3]</a></td><td>[%Team_Name3]</td><td class="[%CLASS3]">[%Value3]</td></tr>
<tr><td class="[%CLASS4]"><a class="[%LINKCLASS4]" href="../players/player_[%Player_ID4].html">[%Player_Name4]</a></td><td>[%Team_Name4]</td><td class="[%CLASS4]">[%Value4]</td></tr>
<tr><td class="[%CLASS5]"><a class="[%LINKCLASS5]" href="../players/player_[%Player_ID5].html">[%Player_Name5]</a></td><td>[%Team_Name5]</td><td class="[%CLASS5]">[%Value5]</td></tr>
</table>
