<h2>The Live Game: Field Info</h2>
<p>The ballpark's information during a game: its dimensions and the weather of the day.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
