<tr class="hsx"><td class="l">Total</td><td>[%TotalAge]</td><td>[%TotalInn]</td><td>[%TotalGS]</td><td>[%TotalG]</td><td>[%TotalPO]</td><td>[%TotalA]</td><td>[%TotalE]</td><td>[%TotalDP]</td><td>[%TotalCol1]</td><td>[%TotalCol2]</td></tr>
</table>
