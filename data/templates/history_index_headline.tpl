<tr class="hd"><td class="hsc">League</td><td class="hsc">Level</td><td class="hsc">Years</td><td class="hsc">Parent League</td></tr>
