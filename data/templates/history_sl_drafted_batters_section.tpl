<tr><td class="h2" colspan="20">[%Position]</td></tr>
