<h2>Game Setup: Options Player</h2>
<p>The "Player &amp; Picture Options" of the open game: player development and aging, injuries and suspensions, the rating scales, and the pictures of players, coaches and managers ("Generate New Player Pictures for ", "Force Update Player Pictures for " and the same for coaches and managers).</p>
<p>Every change is stored in the league at once.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
