<tr class="[%CLASS]"><td class="l"><a href="league_[%ID]_index.html">[%Name]</a></td><td class="l">[%Level]</td><td class="l">[%FromTo]</td><td class="l">[%ParentLeagueName]</td></tr>
