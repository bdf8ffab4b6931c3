<table class="data" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="l">Record: [%Record]</td><td class="l">Finish: [%Finish]</td><td class="l">Runs Scored: [%RunsScored]</td><td class="l">Runs Allowed: [%RunsAllowed]</td><td class="l"><a href="sl_stats_[%LeagueID]_[%SubleagueID]_[%Year].html">[%Year] Statistics &amp; Leaders</a></td></tr>
</table>
