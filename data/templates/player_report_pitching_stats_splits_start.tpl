<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="h2" colspan="14">[%Title]</td></tr>
<tr class="hd"><td class="hsn">Split</td><td class="hsn">G</td><td class="hsn">GS</td><td class="hsn">W</td><td class="hsn">L</td><td class="hsn">SV</td><td class="hsn">ERA</td><td class="hsn">IP</td><td class="hsn">HA</td><td class="hsn">R</td><td class="hsn">ER</td><td class="hsn">HR</td><td class="hsn">BB</td><td class="hsn">K</td></tr>
