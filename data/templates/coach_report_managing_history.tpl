<tr><td>[%Year]</td><td class="l">[%League_Name]</td><td class="l">[%Team_Name]</td><td>[%G]</td><td>[%W]</td><td>[%L]</td><td>[%WPct]</td><td>[%Finish]</td><td class="l">[%PostSeasonWins]</td></tr>
