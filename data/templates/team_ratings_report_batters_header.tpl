<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="h2" colspan="16">Batters</td></tr>
<tr class="hd"><td class="hsc">Player</td><td class="hsn">Age</td><td class="hsp">Pos</td><td class="hsn">Contact</td><td class="hsn">Gap</td><td class="hsn">Power</td><td class="hsn">Eye</td><td class="hsn">Avoid K</td><td class="hsn">Speed</td><td class="hsn">Stealing</td><td class="hsn">Con vL</td><td class="hsn">Pow vL</td><td class="hsn">Eye vL</td><td class="hsn">Con vR</td><td class="hsn">Pow vR</td><td class="hsn">Eye vR</td></tr>
