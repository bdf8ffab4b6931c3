<tr class="[%CLASS]"><td>[%Year]</td><td class="l">[%Lg1_Link]</td><td>[%LgAvg1]</td><td>[%LgERA1]</td><td class="l">[%Champion1_Link]</td></tr>
