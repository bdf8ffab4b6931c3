<tr class="hd"><td>Year</td><td colspan="5">Drafted Players (Round)</td></tr>
