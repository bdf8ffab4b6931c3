<tr class="hsx"><td class="l" colspan="2">[%YEARS]</td><td>[%TEXT1]</td></tr>
</table>
