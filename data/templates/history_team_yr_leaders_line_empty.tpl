<tr class="[%CLASS]"><td class="l">[%CATEGORY]</td><td class="l">&#160;</td><td>&#160;</td></tr>
