<tr class="[%CLASS]"><td class="l"><a href="team_year_[%Team_ID]_[%Year].html">[%Team_Name]</a></td><td>[%W]</td><td>[%L]</td><td>[%WPct]</td><td>[%GB]</td><td>[%R]</td><td>[%RA]</td></tr>
