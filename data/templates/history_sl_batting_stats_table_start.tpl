<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="h2" colspan="16">Team Batting</td></tr>
<tr class="hd"><td class="hsc">Team</td><td class="hsn">RG</td><td class="hsn">R</td><td class="hsn">G</td><td class="hsn">AB</td><td class="hsn">H</td><td class="hsn">2B</td><td class="hsn">3B</td><td class="hsn">HR</td><td class="hsn">BB</td><td class="hsn">SO</td><td class="hsn">SB</td><td class="hsn">AVG</td><td class="hsn">OBP</td><td class="hsn">SLG</td><td class="hsn">OPS</td></tr>
