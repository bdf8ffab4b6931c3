<p><a href="../history/league_[%LEAGUE_ID]_index.html">[%LEAGUE_NAME] History Index</a> | <a href="../history/index.html">All Leagues</a></p>
