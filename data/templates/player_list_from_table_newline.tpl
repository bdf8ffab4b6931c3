</tr>
<tr>
