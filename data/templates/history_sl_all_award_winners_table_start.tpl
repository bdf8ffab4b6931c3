<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr class="hd"><td class="hsn">Year</td><td class="hsc">League</td><td>[%MostValuablePlayer]</td><td>[%MostValuablePitcher]</td><td>[%RookieoftheYear]</td></tr>
