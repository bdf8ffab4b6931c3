<h2>Player Page: Editor</h2>
<p>The "Editor" tab, open in commissioner mode, changes everything about the player: on the left his personal, status and contract fields, on the right his ratings with the statistics they give.</p>
<p>Type the values into the fields and choose from the lists; each change goes straight into the player's record.</p>
<p>The tabs choose what the player page shows; the player's action menu offers the moves you may make with him.</p>
<h3>See also</h3>
<ul><li><a href="help_player_page.profile.html">Player profile</a></li><li><a href="help_index.html">Help Index</a></li></ul>
