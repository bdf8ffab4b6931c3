<tr><td class="h2" colspan="17">[%Position]</td></tr>
