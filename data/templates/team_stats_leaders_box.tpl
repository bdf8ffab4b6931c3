<table class="box" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="boxtitle" colspan="3">[%Title]</td></tr>
<tr class="[%CLASS1]"><td class="l">[%Player_Name1]</td><td class="l">[%Team_Name1]</td><td>[%Value1]</td></tr>
<tr class="[%CLASS2]"><td class="l">[%Player_Name2]</td><td class="l">[%Team_Name2]</td><td>[%Value2]</td></tr>
<tr class="[%CLASS3]"><td class="l">[%Player_Name3]</td><td class="l">[%Team_Name3]</td><td>[%Value3]</td></tr>
<tr class="[%CLASS4]"><td class="l">[%Player_Name4]</td><td class="l">[%Team_Name4]</td><td>[%Value4]</td></tr>
<tr class="[%CLASS5]"><td class="l">[%Player_Name5]</td><td class="l">[%Team_Name5]</td><td>[%Value5]</td></tr>
</table>
