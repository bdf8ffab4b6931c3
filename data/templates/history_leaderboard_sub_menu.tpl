<table class="menu submenu" width="100%">
<tr><td>Team Leaderboards: [%SL0][%Delim][%SL1]</td></tr>
<tr><td>[%Link0] | [%Link2] | [%Link3] | [%Link4] | [%Link5] | [%Link6] | [%Link7] | [%Link8] | [%Link9]</td></tr>
</table>
