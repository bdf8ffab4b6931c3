<tr class="hsx"><td class="l" colspan="18">[%Count]</td></tr>
</table>
