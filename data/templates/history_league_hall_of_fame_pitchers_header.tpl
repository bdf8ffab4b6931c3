<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="h2" colspan="16">Pitchers</td></tr>
<tr class="hd"><td class="hsc">Player</td><td class="hsc">Years</td><td class="hsn">W</td><td class="hsn">L</td><td class="hsn">Win%</td><td class="hsn">ERA</td><td class="hsn">G</td><td class="hsn">CG</td><td class="hsn">SHO</td><td class="hsn">SV</td><td class="hsn">IP</td><td class="hsn">H</td><td class="hsn">ER</td><td class="hsn">BB</td><td class="hsn">SO</td><td class="hsn">VORP</td></tr>
