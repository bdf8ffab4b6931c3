<h2>Team Page: Scouting</h2>
<p>The club's scouting department. The "Scouting Budget Settings" give the "Total Scouting Budget" and its "Scouting Budget Distribution" between "Major League Scouting", "Minor League Scouting", "Amateur Scouting" and "International Scouting", beside the "League Average Scouting Budget" and the "Remaining Budget". With a negative projected balance the scouting budget must stay below half the league average.</p>
<p>The "Scouting Director Details" show the scouting director's personal data, contract and "Scouting Ratings", since his reports are the ones the club's pages show.</p>
<p>The tabs along the top of the page choose what the team page shows; the "Action" menu offers the tasks the AI can do for the team, and the arrows beside the team name move to the other teams of the league.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.home.html">Team home page</a></li><li><a href="help_index.html">Help Index</a></li></ul>
