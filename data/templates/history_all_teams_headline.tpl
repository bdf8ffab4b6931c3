<tr><td class="h2" colspan="7">[%Title]</td></tr>
<tr class="hd"><td></td><td class="hsc">Franchise</td><td class="hsc">Years</td><td class="hsc">Record</td><td class="hsn">Win%</td><td class="hsn">Playoffs</td><td class="hsn">Titles</td></tr>
