<h2>League Statistics: Player Stats Pitching</h2>
<p>The "Pitching Leaders" tab shows the leader boards of the league's pitchers, one per statistic (earned run average, wins, saves, strikeouts, innings pitched and more), each with the leading pitchers and their values.</p>
<p>In a league with two sub-leagues, "League Scope: " chooses "Combined" or one sub-league; "Players: " chooses "Qualified Starting Pitchers", "Qualified Relievers" or "All Pitchers". A click on a name opens the pitcher's page.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
