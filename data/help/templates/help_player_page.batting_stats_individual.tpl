<h2>Player Page: Batting vs. Pitchers</h2>
<p>The "Batting vs. Pitchers" tab lists how the player has batted against each pitcher he has faced: the "Opponent", his "Current Team", and the AB, H, HR and AVG against him.</p>
<p>The list is held to the number of rows the program keeps; a click on a pitcher's name opens his page.</p>
<p>The tabs choose what the player page shows; the player's action menu offers the moves you may make with him.</p>
<h3>See also</h3>
<ul><li><a href="help_player_page.profile.html">Player profile</a></li><li><a href="help_index.html">Help Index</a></li></ul>
