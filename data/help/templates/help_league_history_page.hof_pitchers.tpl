<h2>League History: Hof Pitchers</h2>
<p>The "Pitchers" tab of the Hall of Fame lists every pitcher of the Hall of Fame who pitched in the league, in name order, with his career pitching line in the league and his honours, and a line counting them.</p>
<p>A click on a name opens the pitcher's page.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
