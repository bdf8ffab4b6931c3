<tr class="hsx"><td>Total</td><td></td><td></td><td></td><td>[%TtG]</td><td>[%TtGS]</td><td>[%TtPO]</td><td>[%TtA]</td><td>[%TtDP]</td><td>[%TtTC]</td><td>[%TtE]</td><td>[%TtPCT]</td><td>[%TtINN]</td><td>[%TtRANGE]</td><td>[%TtPB]</td><td>[%TtRSTA]</td><td>[%TtRTO]</td><td>[%TtRTO%]</td></tr>
</table>
