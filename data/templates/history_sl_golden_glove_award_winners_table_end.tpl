<tr class="hsx"><td class="l" colspan="2">[%YEARS]</td><td>[%P_TEXT]</td><td>[%C_TEXT]</td><td>[%1B_TEXT]</td><td>[%2B_TEXT]</td><td>[%3B_TEXT]</td><td>[%SS_TEXT]</td><td>[%LF_TEXT]</td><td>[%CF_TEXT]</td><td>[%RF_TEXT]</td></tr>
</table>
