<td width="25%">[%BOX]</td>
