<h2>The Report Browser</h2>
<p>The browser shows the report pages of the league: standings, statistics, rosters, box scores and history. Links move between the pages; Back and Forward return to pages seen before; "Open in external Browser..." shows the page in the desktop's browser. F1 on a report page opens the help of that kind of page.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
