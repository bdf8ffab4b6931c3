<table class="box" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="boxtitle" colspan="3">[%Title]</td></tr>
<tr><td class="l [%LINKCLASS1]">[%Player_Name1]</td><td class="l">[%Team_Name1]</td><td class="[%CLASS1]">[%Value1]</td></tr>
<tr><td class="l [%LINKCLASS2]">[%Player_Name2]</td><td class="l">[%Team_Name2]</td><td class="[%CLASS2]">[%Value2]</td></tr>
<tr><td class="l [%LINKCLASS3]">[%Player_Name3]</td><td class="l">[%Team_Name3]</td><td class="[%CLASS3]">[%Value3]</td></tr>
<tr><td class="l [%LINKCLASS4]">[%Player_Name4]</td><td class="l">[%Team_Name4]</td><td class="[%CLASS4]">[%Value4]</td></tr>
<tr><td class="l [%LINKCLASS5]">[%Player_Name5]</td><td class="l">[%Team_Name5]</td><td class="[%CLASS5]">[%Value5]</td></tr>
</table>
