<tr><td width="50%">[%DIV1]</td><td width="50%">[%DIV2]</td></tr>
