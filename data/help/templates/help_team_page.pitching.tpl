<h2>Team Page: Pitching</h2>
<p>The pitching staff: the starting rotation and the bullpen roles such as closer and setup men. Drag a pitcher onto a slot to give him that role.</p>
<p>The tabs along the top of the page choose what the team page shows; the "Action" menu offers the tasks the AI can do for the team, and the arrows beside the team name move to the other teams of the league.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.home.html">Team home page</a></li><li><a href="help_index.html">Help Index</a></li></ul>
