<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="h2" colspan="12">Players, Letter [%LETTER]</td></tr>
<tr class="hd"><td class="hsc">Player</td><td class="hsp">Pos</td><td class="hsc">Team</td><td class="hsn">Age</td><td class="hsd">Born</td><td class="hsc">Birthplace</td><td class="hsc">Nat</td><td class="hsc">Bats</td><td class="hsc">Throws</td><td class="hsf">Height</td><td class="hsn">Weight</td><td class="hsu">Salary</td></tr>
