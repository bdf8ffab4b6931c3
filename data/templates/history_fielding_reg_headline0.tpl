<tr><td class="h2" colspan="15">[%Title]</td></tr>
