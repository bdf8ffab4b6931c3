<table class="data" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="h2" colspan="5">Pitching Ratings</td></tr>
<tr class="hd"><td></td><td>Overall</td><td>vs LHB</td><td>vs RHB</td><td>Talent</td></tr>
<tr class="g"><td class="l b">Stuff</td><td>[%OvStuff]</td><td>[%VLStuff]</td><td>[%VRStuff]</td><td>[%TaStuff]</td></tr>
<tr class=""><td class="l b">Control</td><td>[%OvControl]</td><td>[%VLControl]</td><td>[%VRControl]</td><td>[%TaControl]</td></tr>
<tr class="g"><td class="l b">Movement</td><td>[%OvMovement]</td><td>[%VLMovement]</td><td>[%VRMovement]</td><td>[%TaMovement]</td></tr>
<tr class=""><td class="l b">Velocity</td><td>[%OvVelocity]</td><td>[%VLVelocity]</td><td>[%VRVelocity]</td><td>[%TaVelocity]</td></tr>
<tr><td class="l b">Pitches</td><td class="l" colspan="4">[%Pitches]</td></tr>
<tr><td class="l b">Endurance</td><td class="l" colspan="4">[%Endurance]</td></tr>
<tr><td class="l b">Groundball %</td><td class="l" colspan="4">[%GroundballPct]</td></tr>
<tr><td class="l b">Holding runners</td><td class="l" colspan="4">[%HoldingRunners]</td></tr>
</table>
