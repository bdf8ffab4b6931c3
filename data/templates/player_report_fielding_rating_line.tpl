<tr><td class="l" colspan="5">[%FIELDING_RATING]</td></tr>
