<tr><td width="33%">[%BOX1]</td><td width="33%">[%BOX2]</td><td width="33%">[%BOX3]</td></tr>
