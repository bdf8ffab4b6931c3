<tr class="hsx"><td class="l" colspan="21">[%Count]</td></tr>
</table>
