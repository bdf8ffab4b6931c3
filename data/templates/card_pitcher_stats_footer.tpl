<tr class="hsx"><td>Total</td><td>[%G_Total]</td><td>[%W_Total]</td><td>[%L_Total]</td><td>[%SV_Total]</td><td>[%IP_Total]</td><td>[%H_Total]</td><td>[%HR_Total]</td><td>[%BB_Total]</td><td>[%K_Total]</td><td>[%ERA_Total]</td></tr>
</table>
