<h2>League Statistics: Player Stats Pitching Projected</h2>
<p>The "Projected Pitching" tab shows the pitching leader boards with every pitcher's counting statistics projected to a full season from his games so far.</p>
<p>The projections cover the whole league; "Players: " chooses the starting pitchers, the relievers or all pitchers, as on the pitching tab.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
