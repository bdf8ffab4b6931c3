<tr class="line[%LINE]"><td class="l">[%NEWS_TEXT]</td></tr>
