<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="h2" colspan="6">Positional Strength</td></tr>
<tr class="hd"><td class="hsc">Position</td><td class="hsc">Best Player</td><td class="hsc">Team Rank</td><td class="hsc">Top Prospect</td><td class="hsc">Organization Rank</td><td class="hsc">Overall Rank</td></tr>
