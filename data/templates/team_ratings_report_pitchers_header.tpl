<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="h2" colspan="14">Pitchers</td></tr>
<tr class="hd"><td class="hsc">Player</td><td class="hsn">Age</td><td class="hsp">Role</td><td class="hsn">Stuff</td><td class="hsn">Control</td><td class="hsn">Movement</td><td class="hsn">Stu vL</td><td class="hsn">Con vL</td><td class="hsn">Mov vL</td><td class="hsn">Stu vR</td><td class="hsn">Con vR</td><td class="hsn">Mov vR</td><td class="hsc">Velocity</td><td class="hsn">Stamina</td></tr>
