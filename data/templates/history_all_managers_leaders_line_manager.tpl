<tr class="[%CLASS]"><td class="l">[%Manager_Name]</td><td>[%VALUE]</td></tr>
