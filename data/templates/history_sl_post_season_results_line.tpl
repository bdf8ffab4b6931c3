<tr class="[%CLASS]"><td class="l">[%Text1]</td><td class="l">[%Text2]</td></tr>
