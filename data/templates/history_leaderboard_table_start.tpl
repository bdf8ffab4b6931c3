<table class="menu submenu" width="100%"><tr><td><a href="league_[%LEAGUE_ID]_leaderboard_[%SEASONLOWER]_[%TYPE]_[%STATS].html">[%SEASONUPPER] Leaderboard</a></td></tr></table>
<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr class="hd"><td class="hsn">Rank</td><td class="hsc">Player</td><td class="hsn">[%STATSTEXT]</td><td class="hsc">Year</td></tr>
