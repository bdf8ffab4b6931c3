<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="h2" colspan="13">Team Misc.</td></tr>
<tr class="hd"><td class="hsc">Team</td><td class="hsn">Exp. W</td><td class="hsn">Exp. L</td><td class="hsn">Diff</td><td class="hsn">AS</td><td class="hsn">aAS</td><td class="hsn">BAW</td><td class="hsn">PAW</td><td class="hsn">RAW</td><td class="hsn">FAW</td><td class="hsu">Attendance</td><td class="hsu">Payroll</td><td class="hsu">Balance</td></tr>
