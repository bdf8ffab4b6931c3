<tr class="hd"><td>Year</td><td>Record</td><td>C</td><td>1B</td><td>2B</td><td>3B</td><td>SS</td><td>LF</td><td>CF</td><td>RF</td></tr>
