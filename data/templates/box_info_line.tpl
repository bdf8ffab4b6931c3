<tr class="[%CLASS]"><td class="l">[%TEXT]</td><td>[%VALUE]</td></tr>
