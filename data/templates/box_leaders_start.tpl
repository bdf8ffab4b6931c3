<table class="box" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="boxtitle" colspan="3">[%TITLE]</td></tr>
<tr><td width="1"><img src="[%IMAGE]" alt="" width="40" height="50"></td><td class="l">[%LINE1]</td><td class="b">[%CATEGORY] [%VALUE1]</td></tr>
<tr><td colspan="3"><table class="data" width="100%" cellspacing="0" cellpadding="1">
[%LINE2]
[%LINE3]
[%LINE4]
[%LINE5]
</table></td></tr>
</table>
