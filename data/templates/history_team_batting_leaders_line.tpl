<tr><td width="50%">[%Box1]</td><td width="50%">[%Box2]</td></tr>
