<h2>Game Setup: Options Ai</h2>
<p>The "AI Options" of the open game: how often the computer clubs trade, how they value players and how freely they spend.</p>
<p>Every change is stored in the league at once.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
