<h2>Game Setup: Options Online</h2>
<p>The "Online Options" of an online league: its server and the exchange of the managers' files.</p>
<p>A game played by one manager on this computer needs none of them. Every change is stored in the league at once.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
