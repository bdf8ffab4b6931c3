<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="h2" colspan="18">Career Fielding</td></tr>
<tr class="hd"><td class="hsn">Year</td><td class="hsc">Team</td><td class="hsn">League</td><td class="hsp">POS</td><td class="hsn">G</td><td class="hsn">GS</td><td class="hsn">PO</td><td class="hsn">A</td><td class="hsn">DP</td><td class="hsn">TC</td><td class="hsn">E</td><td class="hsn">PCT</td><td class="hsn">INN</td><td class="hsn">RANGE</td><td class="hsn">PB</td><td class="hsn">RSTA</td><td class="hsn">RTO</td><td class="hsn">RTO%</td></tr>
