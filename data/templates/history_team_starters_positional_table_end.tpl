<tr class="hsx"><td class="l" colspan="2">[%Years]</td><td class="l">[%NP0]</td><td class="l">[%NP1]</td><td class="l">[%NP2]</td><td class="l">[%NP3]</td><td class="l">[%NP4]</td><td class="l">[%NP5]</td><td class="l">[%NP6]</td><td class="l">[%NP7]</td></tr>
</table>
