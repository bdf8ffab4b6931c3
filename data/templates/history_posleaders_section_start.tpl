<tr><td class="h2" colspan="4">[%Position]</td></tr>
