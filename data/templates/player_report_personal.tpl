<table class="personal" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="boxtitle" colspan="4"><a href="[%TEAM_URL]">[%TEAMNAME] [%TEAMNICK]</a></td><td class="boxtitle" style="text-align: right"><a href="[%LEAGUE_URL]">[%LEAGUENAME]</a></td></tr>
<tr><td width="1"><img src="[%PLAYERPHOTO]" alt="" width="90" height="135"><br><img src="[%TEAMLOGO]" alt="" width="50" height="50"></td>
<td colspan="4"><table class="data" width="100%" cellspacing="0" cellpadding="1">
<tr class="g"><td class="l b">Name</td><td class="l">[%Name]</td></tr>
<tr class=""><td class="l b">Nickname</td><td class="l">[%Nickname]</td></tr>
<tr class="g"><td class="l b">Birthday</td><td class="l">[%Birthday]</td></tr>
<tr class=""><td class="l b">Age</td><td class="l">[%Age]</td></tr>
<tr class="g"><td class="l b">Born in</td><td class="l">[%BornIn]</td></tr>
<tr class=""><td class="l b">Nation</td><td class="l">[%Nation]</td></tr>
<tr class="g"><td class="l b">Height</td><td class="l">[%Height]</td></tr>
<tr class=""><td class="l b">Weight</td><td class="l">[%Weight]</td></tr>
<tr class="g"><td class="l b">Position</td><td class="l">[%Position]</td></tr>
<tr class=""><td class="l b">Bats</td><td class="l">[%Bats]</td></tr>
<tr class="g"><td class="l b">Throws</td><td class="l">[%Throws]</td></tr>
<tr class=""><td class="l b">Status</td><td class="l">[%Status]</td></tr>
<tr class="g"><td class="l b">Morale</td><td class="l">[%Morale]</td></tr>
<tr class=""><td class="l b">Contract</td><td class="l">[%Contract]</td></tr>
<tr class="g"><td class="l b">Salary</td><td class="l">[%Salary]</td></tr>
<tr class=""><td class="l b">Signed through</td><td class="l">[%SignedThrough]</td></tr>
<tr class="g"><td class="l b">Drafted</td><td class="l">[%Drafted]</td></tr>
<tr class=""><td class="l b">Popularity</td><td class="l">[%Popularity]</td></tr>
<tr class="g"><td class="l b">Years of league service</td><td class="l">[%YearsOfLeagueService]</td></tr>
<tr class=""><td class="l b">League service days this year</td><td class="l">[%LeagueServiceDaysThisYear]</td></tr>
<tr class="g"><td class="l b">Years on 40-man roster</td><td class="l">[%YearsOn40MenRoster]</td></tr>
<tr class=""><td class="l b">Years of pro service</td><td class="l">[%YearsOfProService]</td></tr>
<tr class="g"><td class="l b">Arbitration</td><td class="l">[%ArbitrationEligibility]</td></tr>
<tr class=""><td class="l b">Minor league options</td><td class="l">[%MinorLeagueOptionYears]</td></tr>
<tr class="g"><td class="l b">Extension</td><td class="l">[%Extension]</td></tr>
</table></td></tr>
<tr class="hd"><td>[%Stat1name]</td><td>[%Stat2name]</td><td>[%Stat3name]</td><td>[%Stat4name]</td><td>[%Stat5name]</td></tr>
<tr><td>[%Stat1]</td><td>[%Stat2]</td><td>[%Stat3]</td><td>[%Stat4]</td><td>[%Stat5]</td></tr>
</table>
