<h2>Team Page: Front Office: Possible Free Agents</h2>
<p>The "Possible Free Agents" tab lists the organisation's players who enter the last year of their contract without an extension and may leave as free agents after the season, and the minor league players who may leave as minor league free agents. "Offer Extension" in a player's action menu offers him a new contract before he goes.</p>
<p>Where the league has minor league free agency, the "Action" menu offers "Offer all minor league free agents minor league contract extensions", which offers each of them a one-year minor league extension at once.</p>
<p>The tabs along the top of the page choose what the team page shows; the "Action" menu offers the tasks the AI can do for the team, and the arrows beside the team name move to the other teams of the league.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.home.html">Team home page</a></li><li><a href="help_index.html">Help Index</a></li></ul>
