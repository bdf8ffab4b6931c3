<td class="line[%LINE][%ALIGN]">[%VALUE]</td>
