<tr class="hsx"><td class="l" colspan="15">[%Count]</td></tr>
</table>
