<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr class="hd"><td class="hsc">[%DIVISION_TITLE]</td><td class="hsn">W</td><td class="hsn">L</td><td class="hsn">PCT</td><td class="hsn">GB</td><td class="hsn">PO</td><td class="hsn">A</td><td class="hsn">TC</td><td class="hsn">DP</td><td class="hsn">TP</td><td class="hsn">E</td><td class="hsn">FPCT</td></tr>
