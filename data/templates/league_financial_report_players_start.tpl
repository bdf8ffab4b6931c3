<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="h2" colspan="4">Highest Paid Players</td></tr>
<tr class="hd"><td class="hsn">#</td><td class="hsc">Player</td><td class="hsc">Team</td><td class="hsu">Salary</td></tr>
