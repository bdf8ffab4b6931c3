<tr class="hsx"><td class="l" colspan="19">[%Count]</td></tr>
</table>
