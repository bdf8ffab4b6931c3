<tr class="hd"><td class="l">[%DIVISION]</td><td>W</td><td>L</td><td>PCT</td><td>GB</td></tr>
