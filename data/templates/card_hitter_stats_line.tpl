<tr><td>[%YEAR]</td><td>[%G]</td><td>[%AB]</td><td>[%R]</td><td>[%H]</td><td>[%HR]</td><td>[%RBI]</td><td>[%AVG]</td><td>[%OBP]</td><td>[%SLG]</td><td>[%SB]</td></tr>
