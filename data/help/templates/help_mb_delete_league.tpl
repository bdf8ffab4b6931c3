<h2>Delete a game</h2>
<p>The "Load Game" dialog asks "Do you really want to delete that league?" before it removes the chosen game from your saved games folder.</p>
<p>"Yes" deletes the game with all its files; this cannot be undone, so keep a backup of games you care about. "Cancel" keeps the game. The game that is open now cannot be deleted.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
