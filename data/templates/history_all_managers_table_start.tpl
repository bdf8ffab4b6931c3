<table class="menu submenu" width="100%"><tr><td><a href="league_[%LEAGUE_ID]_all_managers_leaders.html">Manager Leaders</a></td></tr></table>
<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
