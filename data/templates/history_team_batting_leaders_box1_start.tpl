<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="boxtitle" colspan="4">[%Category]</td></tr>
<tr class="hd"><td class="hsn">Rank</td><td class="hsc">Player</td><td class="hsn">Year</td><td class="hsn">[%Caption]</td></tr>
