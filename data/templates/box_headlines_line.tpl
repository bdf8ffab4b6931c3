<tr><td class="date">[%DATE]</td><td class="l"><a href="../leagues/league_[%LEAGUE_ID]_news_[%NEWS_ID].html">[%TITLE]</a></td></tr>
