<h2>Loading a saved game</h2>
<p>This box appears while a stored game is opened from "Load Game" or "Continue Game", when the program has something to tell about the game chosen, such as a game that is already open or a folder that holds no game.</p>
<p>Read its text for what happened. OK closes it; the game that was open stays open unless the box says otherwise.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
