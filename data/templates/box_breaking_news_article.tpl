<tr><td width="1"><img src="[%IMAGE]" alt="" width="60" height="80"></td><td class="l"><span class="date">[%DATE]</span><br><span class="b">[%TITLE]</span><br>[%ARTICLE]</td></tr>
