<h2>New Game: Names</h2>
<p>The names of the league and its parts: "League Name" and "League Abbreviation", the name of each sub-league and division, and for every team its "Team Name" (the city), "Team Nickname", "Abbr.", "Nation" and, in a minor league, its "Affiliation" to a major league club. "Award Names Setup" names the league's awards ("Pitcher Award Name", "Hitter Award Name", "Rookie Award Name", "Defense Award Name", "Custom Award Name").</p>
<p>The settings apply to the league chosen in "All Included Leagues (click to edit)" on the left; "Create Game" on the last tab creates the game once every league is set.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
