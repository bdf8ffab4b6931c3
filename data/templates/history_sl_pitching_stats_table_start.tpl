<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="h2" colspan="16">Team Pitching</td></tr>
<tr class="hd"><td class="hsc">Team</td><td class="hsn">RG</td><td class="hsn">R</td><td class="hsn">G</td><td class="hsn">CG</td><td class="hsn">SHO</td><td class="hsn">SV</td><td class="hsn">ERA</td><td class="hsn">IP</td><td class="hsn">H</td><td class="hsn">HR</td><td class="hsn">BB</td><td class="hsn">SO</td><td class="hsn">WHIP</td><td class="hsn">OAVG</td><td class="hsn">BABIP</td></tr>
