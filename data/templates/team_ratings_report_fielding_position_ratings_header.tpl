<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="h2" colspan="10">Fielding Ratings by Position</td></tr>
<tr class="hd"><td class="hsc">Player</td><td class="hsn">P</td><td class="hsn">C</td><td class="hsn">1B</td><td class="hsn">2B</td><td class="hsn">3B</td><td class="hsn">SS</td><td class="hsn">LF</td><td class="hsn">CF</td><td class="hsn">RF</td></tr>
