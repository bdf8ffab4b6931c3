<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="boxtitle" colspan="7">[%Division_Name]</td></tr>
<tr class="hd"><td class="hsc">Team</td><td class="hsn">W</td><td class="hsn">L</td><td class="hsn">Win%</td><td class="hsn">GB</td><td class="hsn">R</td><td class="hsn">RA</td></tr>
