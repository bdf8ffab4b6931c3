<h2>Player Page: Ratings</h2>
<p>The "Ratings" tab lists all of the player's ratings on the rating scale chosen in the preferences: the batting ratings ("Contact", "Gap Power", "Home Run Power", "Eye" and the others, each against left- and right-handed pitchers, with their potentials), the pitching ratings ("Stuff", "Movement", "Control", "Velocity", "Endurance", "Hold Runners" and each pitch he throws), the running ratings ("Running Speed", "Stealing Bases", "Baserunning Instincts", bunting) and the "Defensive Ratings" with his rating at each position.</p>
<p>His personality follows ("Leader Ability", "Loyalty", "Desire for Winning Team", "Greed", "Work Ethic", "Intelligence"), with his "Overall Rating" and "Potential Rating" against his league.</p>
<p>The tabs choose what the player page shows; the player's action menu offers the moves you may make with him.</p>
<h3>See also</h3>
<ul><li><a href="help_player_page.profile.html">Player profile</a></li><li><a href="help_index.html">Help Index</a></li></ul>
