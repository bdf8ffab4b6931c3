<tr class="hsx"><td class="l" colspan="17">[%Count]</td></tr>
</table>
