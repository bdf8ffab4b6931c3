<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="h2" colspan="10">Batters</td></tr>
<tr class="hd"><td class="hsc">Player</td><td class="hsn">Age</td><td class="hsp">Pos</td><td class="hsn">Contact</td><td class="hsn">Gap</td><td class="hsn">Power</td><td class="hsn">Eye</td><td class="hsn">Avoid K</td><td class="hsn">Speed</td><td class="hsn">Stealing</td></tr>
