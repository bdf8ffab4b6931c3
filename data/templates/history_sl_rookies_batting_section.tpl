<tr><td class="h2" colspan="18">[%Position]</td></tr>
