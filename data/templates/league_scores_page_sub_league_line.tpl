<tr><td width="50%">[%GAME_1]</td><td width="50%">[%GAME_2]</td></tr>
<tr><td>[%LINKS_1]</td><td>[%LINKS_2]</td></tr>
