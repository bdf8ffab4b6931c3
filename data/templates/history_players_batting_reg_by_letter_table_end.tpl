<tr class="hsx"><td class="l" colspan="20">[%Count]</td></tr>
</table>
