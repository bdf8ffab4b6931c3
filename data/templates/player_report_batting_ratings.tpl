<table class="data" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="h2" colspan="5">Batting Ratings</td></tr>
<tr class="hd"><td></td><td>Overall</td><td>vs LHP</td><td>vs RHP</td><td>Talent</td></tr>
<tr class="g"><td class="l b">Contact</td><td>[%OvContact]</td><td>[%VLContact]</td><td>[%VRContact]</td><td>[%TaContact]</td></tr>
<tr class=""><td class="l b">Gap</td><td>[%OvGap]</td><td>[%VLGap]</td><td>[%VRGap]</td><td>[%TaGap]</td></tr>
<tr class="g"><td class="l b">Power</td><td>[%OvPower]</td><td>[%VLPower]</td><td>[%VRPower]</td><td>[%TaPower]</td></tr>
<tr class=""><td class="l b">DisciplineEye</td><td>[%OvDisciplineEye]</td><td>[%VLDisciplineEye]</td><td>[%VRDisciplineEye]</td><td>[%TaDisciplineEye]</td></tr>
<tr class="g"><td class="l b">AvoidKs</td><td>[%OvAvoidKs]</td><td>[%VLAvoidKs]</td><td>[%VRAvoidKs]</td><td>[%TaAvoidKs]</td></tr>
<tr><td class="l b">Speed</td><td class="l" colspan="4">[%RunningSpeed]</td></tr>
<tr><td class="l b">Stealing</td><td class="l" colspan="4">[%StealingAbility]</td></tr>
<tr><td class="l b">Baserunning</td><td class="l" colspan="4">[%BaserunningInstincts]</td></tr>
<tr><td class="l b">Sacrifice bunt</td><td class="l" colspan="4">[%SacrificeBunt]</td></tr>
<tr><td class="l b">Bunt for hit</td><td class="l" colspan="4">[%BuntForHit]</td></tr>
<tr><td class="l b">Hitter type</td><td class="l" colspan="4">[%HitterType]</td></tr>
<tr class="hd"><td>Fielding</td><td colspan="4"></td></tr>
[%FR_1]
[%FR_2]
[%FR_3]
[%FR_4]
[%FR_5]
[%FR_6]
[%FR_7]
[%FR_8]
[%FR_9]
</table>
