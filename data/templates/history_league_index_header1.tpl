<tr class="hd"><td class="hsn">Year</td><td class="hsc">Sub-League</td><td class="hsn">AVG</td><td class="hsn">ERA</td><td class="hsc">Champion</td></tr>
