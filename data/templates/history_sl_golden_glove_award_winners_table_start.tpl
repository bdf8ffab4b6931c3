<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr class="hd"><td class="hsn">Year</td><td class="hsc">League</td><td class="hsc">P</td><td class="hsc">C</td><td class="hsc">1B</td><td class="hsc">2B</td><td class="hsc">3B</td><td class="hsc">SS</td><td class="hsc">LF</td><td class="hsc">CF</td><td class="hsc">RF</td></tr>
