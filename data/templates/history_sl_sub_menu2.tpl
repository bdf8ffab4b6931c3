<table class="menu submenu" width="100%">
<tr><td>[%SL0] | [%SL1]</td></tr>
<tr><td>[%Link1] | [%Link2] | [%Link3] | [%Link4] | [%Link5] | [%Link6] | [%Link7] | [%Link8] | [%Link9]</td></tr>
</table>
