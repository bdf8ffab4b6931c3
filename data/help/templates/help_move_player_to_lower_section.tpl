<h2>Move players to the lower section</h2>
<p>A player was dropped where he cannot go, or on a club you do not control ("You are not allowed to control this team."). On the roster overview, players are moved off a roster by dragging them to the lower section of the page.</p>
<p>OK closes the box; nothing changed.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
