<table class="menu submenu" width="100%"><tr><td><a href="league_[%LEAGUE_ID]_all_managers_index.html">Manager Index</a></td></tr></table>
<table class="leaders" width="100%" cellspacing="4"><tr>
