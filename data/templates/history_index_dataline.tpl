<tr class="[%CLASS]"><td class="l"><a href="league_[%ID]_index.html">[%Name]</a></td><td>[%Level]</td><td>[%FromTo]</td><td class="l">[%ParentLeagueName]</td></tr>
