<tr><td colspan="4"></td></tr>
