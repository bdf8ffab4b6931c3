<h2>Player Page: Notes</h2>
<p>The player page keeps no notes tab of its own. Lines of your own about a player go into his history: on the "Accomplishments" tab "Edit History" opens it as text, and "Save" keeps what you wrote with the game.</p>
<p>The tabs choose what the player page shows; the player's action menu offers the moves you may make with him.</p>
<h3>See also</h3>
<ul><li><a href="help_player_page.profile.html">Player profile</a></li><li><a href="help_index.html">Help Index</a></li></ul>
