</table>
<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr class="hd"><td class="hsn">Split</td><td class="hsn">G</td><td class="hsn">AB</td><td class="hsn">H</td><td class="hsn">2B</td><td class="hsn">3B</td><td class="hsn">HR</td><td class="hsn">RBI</td><td class="hsn">R</td><td class="hsn">BB</td><td class="hsn">K</td><td class="hsn">SH</td><td class="hsn">SF</td><td class="hsn">HP</td><td class="hsn">AVG</td><td class="hsn">OBP</td><td class="hsn">SLG</td><td class="hsn">OPS</td></tr>
