<table class="menu" width="100%"><tr><td><a href="../history/league_[%LEAGUE_ID]_index.html">[%LEAGUE_NAME] History Index</a> | <a href="../history/index.html">All Leagues</a></td></tr></table>
