<h2>Team Page: Schedule</h2>
<p>The club's schedule month by month: every game with its opponent, home or away and its start time, and for the games played the score, won or lost. </p>
<p>A click on a result opens its box score. The league's schedule page shows the games of all clubs on one day.</p>
<p>The tabs along the top of the page choose what the team page shows; the "Action" menu offers the tasks the AI can do for the team, and the arrows beside the team name move to the other teams of the league.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.home.html">Team home page</a></li><li><a href="help_index.html">Help Index</a></li></ul>
