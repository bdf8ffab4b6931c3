<tr><td width="25%">[%Box1]</td><td width="25%">[%Box2]</td><td width="25%">[%Box3]</td><td width="25%">[%Box4]</td></tr>
