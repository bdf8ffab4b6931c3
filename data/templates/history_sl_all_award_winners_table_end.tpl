<tr class="hsx"><td class="l" colspan="2">[%YEARS]</td><td>[%TEXT1]</td><td>[%TEXT2]</td><td>[%TEXT3]</td></tr>
</table>
