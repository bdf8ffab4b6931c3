<tr class="hsx"><td>Total</td><td>[%G_Total]</td><td>[%AB_Total]</td><td>[%R_Total]</td><td>[%H_Total]</td><td>[%HR_Total]</td><td>[%RBI_Total]</td><td>[%AVG_Total]</td><td>[%OBP_Total]</td><td>[%SLG_Total]</td><td>[%SB_Total]</td></tr>
</table>
