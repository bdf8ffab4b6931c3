<h2>Team Page: Pitching</h2>
<p>The pitching staff of the club. The "Starting Rotation" holds the starters in their order, with the "Next Starter" marked; the bullpen roles follow: the "Closer", the setup relievers, the middle relievers, the "Mop-Up Reliever" and the "Spot Starters". Drag a pitcher from the list onto a slot to give him that role; each slot shows his record and earned run average.</p>
<p>The "Rotation Settings" choose the "Rotation Size" and the "Rotation Mode": "Strict Order" keeps the order whatever the rest, "Start highest rested starter" takes the best rested starter of the rotation. The "Action" menu asks the manager or the bench coach to set the staff for you ("Ask Manager for Staff ", "Ask Bench Coach for Staff ") or clears it ("Clear Pitching Staff").</p>
<p>The tabs along the top of the page choose what the team page shows; the "Action" menu offers the tasks the AI can do for the team, and the arrows beside the team name move to the other teams of the league.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.home.html">Team home page</a></li><li><a href="help_index.html">Help Index</a></li></ul>
