<tr class="[%CLASS]"><td class="l">[%Data0]</td><td class="l">[%Data1]</td><td class="l">[%Data2]</td><td class="l">[%Data3]</td><td class="l">[%Data4]</td><td class="l">[%Data5]</td></tr>
