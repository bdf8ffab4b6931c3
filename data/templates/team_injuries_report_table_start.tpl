<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="h2" colspan="4">Injuries</td></tr>
<tr class="hd"><td class="hsc">Player</td><td class="hsn">Injury</td><td class="hsn">OutFor</td><td class="hsn">DLS</td></tr>
