<h2>Team Page: Player Strategy</h2>
<p>The "Player Strategy" tab sets how one player is used in place of the team's strategy. Drag him from the roster list onto "DRAG &amp; DROP a Player here!"; then "Override Team Strategy Settings" gives him his own settings, "Adjust to Team Strategy Settings" the team's again.</p>
<p>The "Offensive Strategy Settings for ..." choose how often he steals bases, runs the bases aggressively, bunts for a hit, sacrifice-bunts and plays hit and run; the "Pitching Strategy Settings for ..." how quickly he is taken out as starter and as reliever, and a pitch count limit ("Enter Limit:"). The "Depth Chart Settings" force him to start at a position, and the "Pinch Hit Settings" say "Never lift for a Pinch Hitter" or "Never use as Pinch Hitter when tired". The tab is open only for a club you run.</p>
<p>The tabs along the top of the page choose what the team page shows; the "Action" menu offers the tasks the AI can do for the team, and the arrows beside the team name move to the other teams of the league.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.home.html">Team home page</a></li><li><a href="help_index.html">Help Index</a></li></ul>
