<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="h2" colspan="11">Fielding Ratings</td></tr>
<tr class="hd"><td class="hsc">Player</td><td class="hsp">Pos</td><td class="hsn">C Ability</td><td class="hsn">C Arm</td><td class="hsn">INF Range</td><td class="hsn">INF Arm</td><td class="hsn">INF Error</td><td class="hsn">Turn DP</td><td class="hsn">OF Range</td><td class="hsn">OF Arm</td><td class="hsn">OF Error</td></tr>
