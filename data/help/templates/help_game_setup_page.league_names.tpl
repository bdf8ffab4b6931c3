<h2>Game Setup: League Names</h2>
<p>The names of the league and its parts: "League Name" and "League Abbreviation", the name of each sub-league and division, and for every team its "Team Name" (the city), "Team Nickname", "Abbr.", "Nation" and, in a minor league, its "Affiliation" to a major league club. "Award Names Setup" names the league's awards ("Pitcher Award Name", "Hitter Award Name", "Rookie Award Name", "Defense Award Name", "Custom Award Name").</p>
<p>Every change is stored in the league at once.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
