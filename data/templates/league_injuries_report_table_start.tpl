<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="boxtitle" colspan="4" bgcolor="[%TEAM_BG_COLOR]" style="color:[%TEAM_FG_COLOR]"><img src="[%TEAM_LOGO]" alt="" width="20" height="20"> [%TEAM_NAME]</td></tr>
<tr class="hd"><td class="hsc">Player</td><td class="hsn">Injury</td><td class="hsn">OutFor</td><td class="hsn">DLS</td></tr>
