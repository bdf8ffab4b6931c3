<h2>League History: Hof</h2>
<p>The "Hall of Fame" tab of the position players lists every member of the Hall of Fame who played in the league, in name order, with his career line in the league and the honours he won there (All-Star selections and the league's awards), and a line counting them.</p>
<p>A click on a name opens the player's page. Players are inducted after their career, as the league's Hall of Fame rules say.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
