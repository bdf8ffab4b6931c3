<tr><td>[%YEAR]</td><td>[%G]</td><td>[%W]</td><td>[%L]</td><td>[%SV]</td><td>[%IP]</td><td>[%H]</td><td>[%HR]</td><td>[%BB]</td><td>[%K]</td><td>[%ERA]</td></tr>
