<table class="data" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="l">[%Text]</td><td class="l"><a href="sl_stats_[%LeagueID]_[%SubleagueID]_[%Year].html">[%Year] Statistics &amp; Leaders</a></td></tr>
</table>
