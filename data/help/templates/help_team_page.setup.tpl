<h2>Team Page: Options &amp; Ballpark</h2>
<p>The "Options &amp; Ballpark" tab edits the club: under "Team Editor (IMPORTANT: Hit ENTER after editing!)" its "City / Name", "Nickname", "Abbreviation" and "Nation", and "City Search" with "Select city" and "Select Exact City" for its home city. Each name is stored when Enter is pressed. "Edit team colors, logos and uniforms" opens the team colour editor.</p>
<p>The commissioner also sets "Roster AI" ("Prevent any AI roster changes"), the fans ("Fan Interest (1 - 100)", "Fan Loyalty (0 - 10)"), the "Market Size (0 - 20)", the media contract, the budget and the cash; numbers and money are stored as they change. The ballpark is shown beside the editor.</p>
<p>The tabs along the top of the page choose what the team page shows; the "Action" menu offers the tasks the AI can do for the team, and the arrows beside the team name move to the other teams of the league.</p>
<h3>See also</h3>
<ul><li><a href="help_team_page.home.html">Team home page</a></li><li><a href="help_index.html">Help Index</a></li></ul>
