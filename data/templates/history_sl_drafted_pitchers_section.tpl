<tr><td class="h2" colspan="19">[%Position]</td></tr>
