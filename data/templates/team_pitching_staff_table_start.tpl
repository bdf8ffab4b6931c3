<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="h2" colspan="7">Pitching Staff</td></tr>
<tr class="hd"><td class="hsc">Player</td><td class="hsn">Role</td><td class="hsn">Throws</td><td class="hsn">W</td><td class="hsn">L</td><td class="hsn">SV</td><td class="hsn">ERA</td></tr>
