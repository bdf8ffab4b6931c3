<h2>Game Setup: Create Game</h2>
<p>The create game tab of the Game Setup page: it shows the create game of the game setup.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
