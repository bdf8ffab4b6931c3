<h2>Quick-start games</h2>
<p>"Save Game as Quickstart..." keeps the open game as a quick-start game: a ready league from which a new game can be started on the start screen. Type a name of at most 20 characters and a description, and press SAVE: the game is saved, and a copy of it is kept under that name with the description beside it. A name already taken is refused; choose another.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
