<h2>Player Page: Accomplishments</h2>
<p>The "Accomplishments" tab lists the player's "Awards" in the upper half ("All-Star Selection", "Player of the Week", "Batter of the Month", "Pitcher of the Year", "Rookie of the Year", "Best Fielder" and the others) with their totals, and his "Player History" below: his signings, trades, injuries, milestones and honours, line by line, with links to the clubs and players named.</p>
<p>"Edit History" opens the history as text, so that lines can be corrected or added; "Save" keeps the changes. A history too long for the box is shown whole and cannot be edited there.</p>
<p>The tabs choose what the player page shows; the player's action menu offers the moves you may make with him.</p>
<h3>See also</h3>
<ul><li><a href="help_player_page.profile.html">Player profile</a></li><li><a href="help_index.html">Help Index</a></li></ul>
