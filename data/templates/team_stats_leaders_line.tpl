<tr><td width="25%" valign="top">[%Box1]</td><td width="25%" valign="top">[%Box2]</td><td width="25%" valign="top">[%Box3]</td><td width="25%" valign="top">[%Box4]</td></tr>
