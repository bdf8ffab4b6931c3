<table class="box" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="boxtitle" bgcolor="[%TEAM_BG_COLOR]" style="color:[%TEAM_FG_COLOR]"><img src="[%TEAM_LOGO]" alt="" width="20" height="20"> <a href="../teams/team_[%TEAM_ID].html">[%TEAM_NAME]</a> [%TITLE] [%DATE]</td></tr>
<tr><td>
