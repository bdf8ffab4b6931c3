<h2>Team Page: Options &amp; Ballpark</h2>
<p>The ballpark half of the "Options &amp; Ballpark" tab: under "Ballpark Info" the "Ballpark Name", "Type", "Surface" and "Capacity", the "Ballpark Factors" (averages, doubles, triples and home runs for left- and right-handed batters) and the "Distances &amp; Wall Heights" from the left line to the right line.</p>
<p>Only the commissioner may change the ballpark ("Edit Ballpark"); everybody else sees it. The ballpark's own page holds its picture, ball locations and weather.</p>
<p>The tabs along the top of the page choose what the team page shows; the "Action" menu offers the tasks the AI can do for the team, and the arrows beside the team name move to the other teams of the league.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.home.html">Team home page</a></li><li><a href="help_index.html">Help Index</a></li></ul>
