</tr></table>
