<h2>League News: Reports</h2>
<p>The "League Reports" tab shows the league's report pages in the page's own browser. "Select League Report" chooses the report: the standings, the batting, pitching and fielding statistics, "Top Players", "Top Prospects", "Top Minor League Systems", "Team Power Rankings", the free agents and upcoming free agents, the waiver wire and trading block, "Rookie Draft Pool", the injury report and log, the transactions, the financial report and more.</p>
<p>Each report is written afresh from the game when it is chosen. Links in it open the pages they name; the browser's Back and Forward return to pages seen before.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
