<h2>League Statistics: Player Stats Hn</h2>
<p>The "Hot &amp; Cold" tab shows the league's hot and cold players in four tables: hot hitters, cold hitters, hot pitchers and cold pitchers. Each row gives the player, his "Team", his totals over his current stretch and the date it began ("Since").</p>
<p>A player counts as hot or cold from his recent games, not his season; a click on a name opens his page.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
