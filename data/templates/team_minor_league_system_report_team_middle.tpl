<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="h2" colspan="14">Pitchers</td></tr>
<tr class="hd"><td class="hsc">Player</td><td class="hsc">Team</td><td class="hsn">Age</td><td class="hsp">Role</td><td class="hsn">Stuff</td><td class="hsn">Control</td><td class="hsn">Movement</td><td class="hsc">Rec</td><td class="hsn">ERA</td><td class="hsn">IP</td><td class="hsn">HA</td><td class="hsn">BB</td><td class="hsn">K</td><td class="hsc">Suggestion</td></tr>
[%LINES_PITCHERS]
</table>
