<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr class="hd"><td class="hsp">Position</td><td class="hsc">Player</td><td class="hsn">TeamRanking</td><td class="hsc">TOP PROSPECT NAME</td><td class="hsn">OrganizationalRanking</td><td class="hsn">OverallRanking</td></tr>
