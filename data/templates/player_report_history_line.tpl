<tr class="[%CLASS]"><td>[%Date]</td><td class="l">[%Text]</td></tr>
