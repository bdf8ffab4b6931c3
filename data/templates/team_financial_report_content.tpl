<table class="box" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="boxtitle" colspan="2" bgcolor="[%TEAM_BG_COLOR]" style="color:[%TEAM_FG_COLOR]"><img src="[%TEAM_LOGO]" alt="" width="40" height="40"> <a href="../teams/team_[%TEAM_ID].html">[%TEAM_NAME]</a> - [%TITLE] - [%DATE]</td></tr>
<tr><td width="50%" valign="top">
<table class="data" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="l">Focus</td><td>[%Focus]</td></tr>
<tr><td class="l">Staff payroll</td><td>[%StaffPayroll]</td></tr>
<tr><td class="l">Player payroll</td><td>[%PlayerPayroll]</td></tr>
<tr><td class="l">Current budget</td><td>[%CurrentBudget]</td></tr>
<tr><td class="l">Projected balance</td><td style="color:[%ProjectedBalanceColor]">[%ProjectedBalance]</td></tr>
<tr><td class="l">Average salary</td><td>[%AveragePlayerSalary]</td></tr>
<tr><td class="l">League average salary</td><td>[%LeagueAverageSalary]</td></tr>
</table>
</td><td width="50%" valign="top">
<table class="data" width="100%" cellspacing="0" cellpadding="2">
<tr class="hd"><td class="l" colspan="2">Highest paid players</td></tr>
<tr><td class="l">[%HighestPaidPlayerName1]</td><td>[%HighestPaidPlayerSalary1]</td></tr>
<tr><td class="l">[%HighestPaidPlayerName2]</td><td>[%HighestPaidPlayerSalary2]</td></tr>
<tr><td class="l">[%HighestPaidPlayerName3]</td><td>[%HighestPaidPlayerSalary3]</td></tr>
<tr><td class="l">[%HighestPaidPlayerName4]</td><td>[%HighestPaidPlayerSalary4]</td></tr>
<tr><td class="l">[%HighestPaidPlayerName5]</td><td>[%HighestPaidPlayerSalary5]</td></tr>
</table>
</td></tr>
<tr><td width="50%" valign="top">
<table class="data" width="100%" cellspacing="0" cellpadding="2">
<tr class="hd"><td class="l" colspan="2">This season</td></tr>
<tr><td class="l">Attendance</td><td>[%AttendanceCurr]</td></tr>
<tr><td class="l">Attendance per game</td><td>[%AttendancePerGameCurr]</td></tr>
<tr><td class="l">Gate revenue</td><td>[%GateRevenueCurr]</td></tr>
<tr><td class="l">Playoff revenue</td><td>[%PlayoffRevenueCurr]</td></tr>
<tr><td class="l">Media revenue</td><td>[%MediaRevenueCurr]</td></tr>
<tr><td class="l">Merchandising</td><td>[%MerchandisingRevenueCurr]</td></tr>
<tr><td class="l">Revenue sharing</td><td>[%RevenueSharingCurr]</td></tr>
<tr><td class="l">Cash</td><td style="color:[%CASHCurrColor]">[%CASHCurr]</td></tr>
<tr><td class="l">Player expenses</td><td>[%PlayerExpensesCurr]</td></tr>
<tr><td class="l">Staff expenses</td><td>[%StaffExpensesCurr]</td></tr>
<tr><td class="l">Balance</td><td style="color:[%BALANCECurrColor]">[%BALANCECurr]</td></tr>
</table>
</td><td width="50%" valign="top">
<table class="data" width="100%" cellspacing="0" cellpadding="2">
<tr class="hd"><td class="l" colspan="2">Last season</td></tr>
<tr><td class="l">Attendance</td><td>[%AttendanceLastSeason]</td></tr>
<tr><td class="l">Attendance per game</td><td>[%AttendancePerGameLastSeason]</td></tr>
<tr><td class="l">Gate revenue</td><td>[%GateRevenueLastSeason]</td></tr>
<tr><td class="l">Playoff revenue</td><td>[%PlayoffRevenueLastSeason]</td></tr>
<tr><td class="l">Media revenue</td><td>[%MediaRevenueLastSeason]</td></tr>
<tr><td class="l">Merchandising</td><td>[%MerchandisingRevenueLastSeason]</td></tr>
<tr><td class="l">Revenue sharing</td><td>[%RevenueSharingLastSeason]</td></tr>
<tr><td class="l">Cash</td><td style="color:[%CASHLastSeasonColor]">[%CASHLastSeason]</td></tr>
<tr><td class="l">Player expenses</td><td>[%PlayerExpensesLastSeason]</td></tr>
<tr><td class="l">Staff expenses</td><td>[%StaffExpensesLastSeason]</td></tr>
<tr><td class="l">Balance</td><td style="color:[%BALANCELastSeasonColor]">[%BALANCELastSeason]</td></tr>
</table>
</td></tr>
</table>
