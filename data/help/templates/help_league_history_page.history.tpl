<h2>League History: History</h2>
<p>The "History" tab shows the league's history report in the page's own browser: year by year, each season's champions and totals, with links to the leaders, awards, Hall of Fame, teams and managers of the league.</p>
<p>Links in the page open the pages they name; the browser's Back and Forward return to pages seen before. The report is written afresh from the game when the tab is opened.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
